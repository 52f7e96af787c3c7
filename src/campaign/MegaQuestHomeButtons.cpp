#include "campaign/MegaQuestHomeButtons.h"

#include "assets/AssetPrefab.h"
#include "campaign/MegaQuestAnnouncements.h"
#include "engine/SlicedArt.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace MegaQuestHomeButtons {
namespace {

constexpr engine::Vector2 kButtonSize{1.5f, 0.9f};
constexpr engine::Vector3 kDot{0.65f, 0.35f, -0.1f};

// A holder that stays active (its component hides and shows the button beneath it), the tappable
// button with its art and caption, and the button's dot.
struct Parts {
    engine::GameObject* holder;
    engine::GameObject* button;
    engine::GameObject* dot;
};

Parts Build(engine::GameObject& ui, const char* name, engine::Vector3 at, const char* art, const char* caption) {
    engine::GameObject& holder = templateparts::Child(name, ui, at);
    // Asleep until its parts are set, so that the component's first refresh sees them.
    holder.SetActive(false);
    engine::GameObject& button = templateparts::Child("Button", holder);
    // Drawn sliced: the pass button's art has borders that must not grow with the button.
    engine::Sliced(button.AddComponent<engine::SpriteView>(art)).SetSize(kButtonSize);
    engine::Label& label = templateparts::Text(button, "Label", caption, {0, -0.25f, -0.1f});
    label.SetFontSize(label.fontSize() * 0.55f);
    label.SetSize({kButtonSize.x, kButtonSize.y / 2});
    templateparts::Tappable(button, kButtonSize);
    engine::GameObject& dot = templateparts::Child("Notification", button, kDot);
    dot.AddComponent<engine::SpriteView>("notification_dot").SetSize({0.35f, 0.35f});
    dot.SetActive(false);
    return {&holder, &button, &dot};
}

}  // namespace

void AttachTo(engine::GameObject& ui) {
    if (ui.Find(kPassButton)) return;
    const Parts pass = Build(ui, kPassButton, {8.6f, 3.0f, 0}, "mq_pass_button", "Season Pass");
    auto& passButton = pass.holder->AddComponent<HomeMegaQuestButton>();
    passButton._megaQuestButton = pass.button;
    passButton._megaQuestNotification = pass.dot;
    // The points item's own art, small, above the caption.
    engine::GameObject& icon = templateparts::Child("Icon", *pass.button, {0, 0.2f, -0.05f});
    icon.transform().SetLocalScale({0.2f, 0.2f, 1});
    passButton._megaQuestIcons.push_back(&icon.AddComponent<AssetPrefab>());
    pass.button->GetComponent<engine::Button>()->onClick.AddListener(
        passButton, [&passButton](engine::Vector2) { passButton.OnButtonClick(); });

    const Parts rewards = Build(ui, kRewardsButton, {8.6f, 1.95f, 0}, "quests_button", "Season Rewards");
    auto& rewardsButton = rewards.holder->AddComponent<HomeMegaQuestRewardsButton>();
    rewardsButton._megaQuestButton = rewards.button;
    rewardsButton._notificationIcon = rewards.dot;
    rewards.button->GetComponent<engine::Button>()->onClick.AddListener(
        rewardsButton, [&rewardsButton](engine::Vector2) { rewardsButton.OnButtonClick(); });

    pass.holder->SetActive(true);
    rewards.holder->SetActive(true);
}

}  // namespace MegaQuestHomeButtons
