/*
 * Shows which leader or show a challenge demands and leads on to the leader choice.
 * RegisterTemplate builds the widgets and wires the taps, Init fills them for one restriction, and
 * a tap on the button runs the handler that Init stored. The popup does not know the leader select
 * screen itself: it calls an opener shared by all instances, which must have been set through
 * SetLeaderSelectOpener for the choice to follow.
 */
#include "events/EventRequirementPopup.h"

#include <optional>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Task.h"
#include "engine/SlicedArt.h"
#include "records/SkillType.h"
#include "state/CardManager.h"
#include "ui/home/TemplateParts.h"

namespace {

// Created on first use, so the setter works however early it is called. It is empty until then.
EventRequirementPopup::LeaderSelectOpener& Opener() {
    static EventRequirementPopup::LeaderSelectOpener opener;
    return opener;
}

}  // namespace

void EventRequirementPopup::SetLeaderSelectOpener(LeaderSelectOpener opener) { Opener() = std::move(opener); }

// Can be called again with the other kind of restriction, since each branch switches the other
// picture off. An id missing from the catalogue is only logged: the popup still shows its message
// and button.
EventRequirementPopup& EventRequirementPopup::Init(const std::string& message, int restrictionID, bool isIPRestriction) {
    Popup::Init();
    const CardManager* cards = Managers::Card();
    if (isIPRestriction) {
        if (IPImage) IPImage->gameObject().SetActive(true);
        if (LeaderImage) LeaderImage->gameObject().SetActive(false);
        const Quobbly::Data::UnitIP* show = cards ? cards->GetUnitIPByID(restrictionID) : nullptr;
        if (!show) SLog::Default::Warn("EventRequirementPopup: no show {0} in the catalogue", restrictionID);
        // The load is started and not waited for, so Init can return before the logo has arrived.
        if (SpriteManager* sprites = Managers::Sprite(); sprites && show && IPImage)
            engine::Forget(sprites->LoadSprite(IPImage.get(), std::optional<SpriteData>(show->LogoSprite())));
    } else {
        if (IPImage) IPImage->gameObject().SetActive(false);
        auto card = cards ? cards->GetCardByID(restrictionID) : nullptr;
        if (!card) SLog::Default::Warn("EventRequirementPopup: no leader card {0} in the catalogue", restrictionID);
        if (LeaderImage) {
            // The card must be tested before the next line moves it away. An unknown card hides
            // the tile.
            LeaderImage->gameObject().SetActive(card != nullptr);
            if (card) LeaderImage->Init(std::move(card), 1);
        }
    }
    if (Message) Message->SetText(message);
    const std::string select = Quobbly::Utils::LocalizationUtil::LocalizeUI("Select Hero");
    for (const auto& text : ButtonTexts)
        if (text) text->SetText(select);
    // Stored in a member of this popup, so the captured this cannot outlive it. A tap before Init
    // finds no handler and does nothing.
    _OnEditDeckClick = [this] {
        // The leader choice opens only once this popup has finished hiding.
        setOnHide([](Popup&) {
            // The opener is read when the popup has hidden, not when the button is tapped; with
            // none set, the popup just closes.
            if (Opener()) Opener()();
        });
        // Follows setOnHide so that the callback is in place before hiding begins.
        Hide();
    };
    return *this;
}

void EventRequirementPopup::OnEditDeckClick() {
    if (_OnEditDeckClick) _OnEditDeckClick();
}

void EventRequirementPopup::RegisterTemplate() {
    // The builder makes the tree and points the popup's handles at its parts; texts and pictures
    // that depend on the restriction are left for Init.
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<EventRequirementPopup>();
        engine::Sliced(Child("Panel", root, {0, 0, 1}).AddComponent<engine::SpriteView>("dialog_blue"))
            .SetSize({9.0f, 6.4f});
        // The title is fixed here and Init does not change it, so it reads the same for a leader
        // and for a show.
        popup.Title = &Text(root, "Title", Quobbly::Utils::LocalizationUtil::LocalizeUI("Leader Required"), {0, 2.7f, 0});
        popup.Title->SetFontSize(3.6f);
        GameObject& leader = Child("LeaderImage", root, {-2.4f, 0.3f, 0});
        auto& tile = leader.AddComponent<LeaderCard>();
        // Depths run from the frame at 0.02 through the portrait at 0.01 to the labels at -0.01,
        // which keeps the layers of the tile apart.
        tile.Frame = &Child("Frame", leader, {0, 0, 0.02f}).AddComponent<engine::SpriteView>(LeaderCard::kFrameBlue);
        tile.Frame->SetSize({1.9f, 2.4f});
        tile.Portrait = &Child("Portrait", leader, {0, 0.2f, 0.01f}).AddComponent<engine::SpriteView>("leader_node");
        tile.Portrait->SetSize({1.6f, 1.6f});
        tile.LevelText = &Text(leader, "Level", {}, {-0.65f, 0.9f, -0.01f});
        tile.NameText = &Text(leader, "Name", {}, {0, -0.9f, -0.01f});
        tile.NameText->SetFontSize(2.2f);
        popup.LeaderImage = &tile;
        // Stands at the same spot as the leader tile, which works because Init leaves at most one
        // of the two visible.
        popup.IPImage = &Child("IPImage", root, {-2.4f, 0.3f, 0}).AddComponent<engine::SpriteView>("show_logo");
        popup.IPImage->SetSize({2.6f, 1.2f});
        popup.Message = &Text(root, "Message", {}, {1.6f, 0.3f, 0});
        popup.Message->SetFontSize(2.6f);
        GameObject& button = Child("EditDeckButton", root, {0, -2.2f, -0.1f});
        engine::Sliced(button.AddComponent<engine::SpriteView>("btn_green")).SetSize({3.0f, 0.8f});
        // Init writes the label into each entry of ButtonTexts, so a further button text only has
        // to be added to the list.
        popup.ButtonTexts.emplace_back(&Text(button, "Label", {}, {0, 0, -0.01f}));
        // Goes through OnEditDeckClick rather than the stored handler, which does not exist yet
        // while the template is being built.
        Tappable(button, {3.0f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnEditDeckClick(); });
        popup.EditDeckButton = &button;
        GameObject& close = Child("CloseButton", root, {4.1f, 2.8f, -0.5f});
        engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.7f, 0.7f});
        Text(close, "Label", "X", {0, 0, -0.01f});
        // Hides without setting the callback, so closing this way does not lead to the leader
        // choice.
        Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup.CloseButton = &close;
    });
}
