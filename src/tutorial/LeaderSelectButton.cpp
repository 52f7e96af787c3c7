/*
 * Builds a tappable leader card and fills it for a starter pack. Create assembles the child
 * objects and stores handles to them; Init must follow, as it sets the texts, the tap callback and
 * the loading state. Init then starts a coroutine that loads portrait and logo, and IsReady(true)
 * at its end swaps the loading indicator for both pictures. Taps reach the owner through
 * callback_, with the button itself as argument.
 */
#include "tutorial/LeaderSelectButton.h"

#include <optional>
#include <utility>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStarterPackData.h"
#include "state/CardManager.h"

namespace {
// Shared by the frame and the collider, so the tap area matches the drawn card.
constexpr engine::Vector2 kSize{3.2f, 4.2f};
}  // namespace

LeaderSelectButton& LeaderSelectButton::Create(engine::GameObject& parent) {
    engine::GameObject& root = engine::GameObject::Create("LeaderButton", &parent);
    auto& button = root.AddComponent<LeaderSelectButton>();
    auto& frame = engine::Sliced(root.AddComponent<engine::SpriteView>("leaderCard_hud_frame_blue"));
    frame.SetSize(kSize);
    frame.SetStandInColor({0.2f, 0.4f, 0.9f, 1});
    button.Frame = &frame;
    root.AddComponent<engine::BoxCollider>().SetSize({kSize.x, kSize.y, 1});
    button.Button = &root.AddComponent<engine::Button>();

    engine::GameObject& portrait = engine::GameObject::Create("Portrait", &root);
    portrait.transform().SetLocalPosition({0, 0.35f, -0.01f});
    button.Portrait = &portrait.AddComponent<engine::SpriteView>();
    button.Portrait->SetSize({2.6f, 2.6f});
    engine::GameObject& logo = engine::GameObject::Create("Logo", &root);
    // The logo overlaps the portrait's upper right corner (x 0.45 to 1.3, y 1.1 to 1.65), so the
    // two need different depths: -0.02 here against -0.01.
    logo.transform().SetLocalPosition({0.9f, 1.55f, -0.02f});
    button.Logo = &logo.AddComponent<engine::SpriteView>();
    button.Logo->SetSize({0.9f, 0.9f});
    engine::GameObject& title = engine::GameObject::Create("Title", &root);
    title.transform().SetLocalPosition({0, -1.6f, -0.02f});
    button.Title = &title.AddComponent<engine::Label>();
    button.Title->SetSize({3.0f, 0.6f});
    engine::GameObject& loading = engine::GameObject::Create("Loading", &root);
    loading.transform().SetLocalPosition({0, 0.35f, -0.02f});
    loading.AddComponent<engine::Label>("...");
    button._loading = loading.handle();
    return button;
}

void LeaderSelectButton::Init(int siblingIndex, const ServiceStarterPackData& pack,
                              std::shared_ptr<const Quobbly::Data::Card> leaderCard, Callback callback) {
    // Hides the pictures first, so a button that is filled again does not show its former leader
    // while loading.
    IsReady(false);
    Id = pack.PackID;
    gameObject().SetName(pack.Name);
    if (Title) Title->SetText(leaderCard ? leaderCard->Name() : std::string());
    callback_ = std::move(callback);
    // 0 stands for no listener yet. The listener reads callback_ at the time of the tap, so a
    // second Init replaces the callback without a tap being reported twice.
    if (Button && clickListener_ == 0) {
        clickListener_ = Button->onClick.AddListener(*this, [this](engine::Vector2) {
            if (callback_) callback_(*this);
        });
    }
    SiblingIndex = siblingIndex;
    // Without a card or on an inactive button no loading starts, and the indicator stays; activate
    // the button before calling Init.
    if (leaderCard && gameObject().activeInHierarchy())
        StartCoroutine(LoadPortaitAndLogo(std::move(leaderCard)));
}

// The card is taken by value because the coroutine outlives the call: its frame holds the shared
// pointer across the yields.
engine::Routine LeaderSelectButton::LoadPortaitAndLogo(std::shared_ptr<const Quobbly::Data::Card> card) {
    SpriteManager* sprites = Managers::Sprite();
    const CardManager* cards = Managers::Card();
    const Quobbly::Data::UnitIP* ip = cards ? cards->GetUnitIPByID(card->IP) : nullptr;
    // Without its show the logo has nothing to load: the indicator stays.
    if (!sprites || !ip) co_return;
    // Both loads are requested before the first yield, so the logo's request does not wait for the
    // portrait to finish.
    engine::Task<void> portrait =
        sprites->LoadSprite(Portrait.get(), std::optional<SpriteData>(card->LeaderPicture()));
    engine::Task<void> logo = sprites->LoadSprite(Logo.get(), std::optional<SpriteData>(ip->LogoSprite()));
    co_yield portrait;
    co_yield logo;
    IsReady(true);
}

// The indicator and the two pictures are switched in opposition; parts that are not set are
// skipped.
void LeaderSelectButton::IsReady(bool ready) {
    ready_ = ready;
    if (_loading) _loading->SetActive(!ready);
    if (Portrait) Portrait->gameObject().SetActive(ready);
    if (Logo) Logo->gameObject().SetActive(ready);
}

// Touches the logo alone: ready_ and the portrait keep their state.
void LeaderSelectButton::ChangeLogoVisibility(bool visible) {
    if (Logo) Logo->gameObject().SetActive(visible);
}
