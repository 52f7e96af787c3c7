/*
 * Runs the starter pack choice from slide-in to the server's answer. Build fills the row once,
 * from Start or Show, whichever comes first; a tap then goes through OnLeaderClick, which records
 * the choice, opens the inspector and enables the confirm button. ConfirmAndClose starts the
 * slide-out and the request together, and they may end in either order: responded_ and the active
 * state of Loading tell the later one to hide the view. An accepted reply raises "leaderSelected",
 * a refused one restarts the game. The pack source and the development override are static, shared
 * by all instances.
 */
#include "tutorial/LeaderSelectView.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "assets/AudioManager.h"
#include "campaign/LeaderChosenAchievement.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiCanvasGroup.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStarterPackData.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "tutorial/LeaderSelectButton.h"
#include "tutorial/StartingDeckInspector.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialViewTemplates.h"

using engine::Ease;
using engine::TweenTo;

namespace {

// A function-local static is constructed at the first call, so the source can be installed during
// start-up whatever the order of static initialisation.
LeaderSelectView::StarterPackSource& PackSource() {
    static LeaderSelectView::StarterPackSource source;
    return source;
}

std::function<bool()>& DevelopmentOverride() {
    static std::function<bool()> isDevelopment;
    return isDevelopment;
}

void RaiseTutorialEvent(const char* name) {
    if (ITutorialEvents* tutorials = ITutorialEvents::Current()) tutorials->EventTriggered(name);
}

// The tween is relative: x is added to the position the object has when the move begins. It is
// returned unplayed, for the caller to put into a chain.
std::shared_ptr<engine::Tween> MoveBy(engine::Transform& t, float x, double seconds, Ease ease) {
    auto tween = TweenTo::LocalPosition(t, {x, 0, 0}, seconds, ease);
    tween->SetRelative(true);
    return tween;
}

// +1 over 0.1 s, then `back` over 0.25 s, then `done`.
void SlideOut(engine::GameObject& container, float back, std::function<void()> done) {
    engine::Transform& t = container.transform();
    auto chain = engine::TweenChain::Create();
    chain->Append(MoveBy(t, 1, 0.1, Ease::OutQuad))
        .Append(MoveBy(t, back, 0.25, Ease::InQuad))
        .AppendCallback(std::move(done));
    chain->SetTarget(container);
    chain->Play();
}

}  // namespace

void LeaderSelectView::SetStarterPackSource(StarterPackSource source) {
    PackSource() = std::move(source);
}

// Asks the source anew on each call and keeps nothing. With no source installed the list is empty,
// which makes Show pass over the choice.
LeaderSelectView::StarterPacks LeaderSelectView::CurrentStarterPacks() {
    return PackSource() ? PackSource()() : StarterPacks{};
}

int LeaderSelectView::LeaderCardID(const ServiceStarterPackData& pack) {
    int id = 0;
    const std::string& text = pack.CommanderId;
    // The whole text must be a number that fits an int: "12" gives 12, while "12a" stops early and
    // gives 0, as does a value that overflows.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

bool LeaderSelectView::DevelopmentBuild() {
    // An installed override decides alone; the application's modes count only without one.
    if (DevelopmentOverride()) return DevelopmentOverride()();
    return AppInfo::DevMode() || AppInfo::StagingMode();
}

// Passing an empty function removes the override again.
void LeaderSelectView::SetDevelopmentBuildOverride(std::function<bool()> isDevelopment) {
    DevelopmentOverride() = std::move(isDevelopment);
}

// Reads as off while there is no player manager or its configuration has not arrived.
bool LeaderSelectView::DeckPreviewEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->LeaderSelectDeckPreviewEnabled;
}

void LeaderSelectView::Build() {
    // Start and Show both call this, so the guard keeps the row from being filled twice and the
    // container from being thrown back to kStartX during the slide-in.
    if (built_) return;
    built_ = true;
    // Show moves the container by relative steps, so its end position depends on this starting x.
    if (_container) {
        engine::Vector3 p = _container->transform().localPosition();
        p.x = kStartX;
        _container->transform().SetLocalPosition(p);
    }
    for (auto* object : {PlayerID ? &PlayerID->gameObject() : nullptr, SkipButton.get(), Loading.get()})
        if (object) object->SetActive(false);

    // Packs with the same order keep the server's order.
    starterPacks.clear();
    for (const auto& pack : CurrentStarterPacks())
        if (pack) starterPacks.push_back(pack);
    std::stable_sort(starterPacks.begin(), starterPacks.end(),
                     [](const auto& a, const auto& b) { return a->IndexOrder < b->IndexOrder; });
    const CardManager* cards = Managers::Card();
    // A pack whose leader the catalogue does not hold cannot be shown: it leaves the row.
    std::erase_if(starterPacks, [cards](const auto& pack) {
        // Without a card manager no pack counts as known, and the row ends up empty.
        const bool known = cards && cards->GetCardByID(LeaderCardID(*pack)) != nullptr;
        if (!known)
            SLog::Data::Error("Data inconsistency: starter pack " + std::to_string(pack->PackID) +
                              " names leader card \"" + pack->CommanderId +
                              "\" which is not in the catalogue");
        return !known;
    });

    const float spacing = 3.8f;
    // Centres the row on x = 0: three packs start at -3.8 and stand at -3.8, 0 and 3.8; four start
    // at -5.7. A single pack gets 0.
    const float left = -spacing * (static_cast<float>(starterPacks.size()) - 1) / 2;
    for (std::size_t i = 0; i < starterPacks.size(); ++i) {
        // Buttons already in _leaders are used first; new ones are created just for the packs
        // beyond them, and without LeadersRow those packs get none.
        if (_leaders.size() < i + 1 && LeadersRow)
            _leaders.emplace_back(&LeaderSelectButton::Create(*LeadersRow));
        if (i >= _leaders.size() || !_leaders[i]) continue;
        LeaderSelectButton& button = *_leaders[i];
        // Drawn and tapped through the same camera as the view.
        button.gameObject().SetLayerRecursively(gameObject().layer());
        // Must come before Init, which starts loading the art only when the button is active in
        // the hierarchy.
        button.gameObject().SetActive(true);
        button.transform().SetLocalPosition({left + spacing * static_cast<float>(i), 0, 0});
        engine::Handle<LeaderSelectView> self(this);
        // cards cannot be null here: a null one would have emptied starterPacks above, and the
        // loop would not run. The index passed becomes SiblingIndex, which OnLeaderClick uses to
        // find the button in _leaders.
        button.Init(static_cast<int>(i), *starterPacks[i], cards->GetCardByID(LeaderCardID(*starterPacks[i])),
                    [self](LeaderSelectButton& tapped) {
                        if (self) self->OnLeaderClick(tapped);
                    });
    }
    // Buttons left over when there are fewer packs than entries in _leaders are hidden.
    for (std::size_t i = starterPacks.size(); i < _leaders.size(); ++i)
        if (_leaders[i]) _leaders[i]->gameObject().SetActive(false);
    // Remembered before any tap hides the scrollbar, so that DeselectLeader brings it back only if
    // it was showing at first.
    _shouldDisplayScrollbar = _scrollbar && _scrollbar->activeSelf();
    if (startingDeckInspector) startingDeckInspector->Close();
    if (ConfirmButton) ConfirmButton->SetInteractable(false);
    if (DevelopmentBuild() && PlayerID) {
        const PlayerManager* player = Managers::Player();
        const auto user = player ? player->UserData() : nullptr;
        PlayerID->SetText("ID: " + std::to_string(user ? user->UserID : 0));
        PlayerID->gameObject().SetActive(true);
    }
}

void LeaderSelectView::Show() {
    const StarterPacks packs = CurrentStarterPacks();
    // With nothing to choose from, the event is raised at once so that the tutorial goes on
    // without this view.
    if (packs.empty()) {
        RaiseTutorialEvent("leaderSelected");
        return;
    }
    // Needed before the slide-in: Start may not have run yet, and the moves below count on the
    // container standing at kStartX.
    Build();
    TutorialViewTemplates::DrawOnTop(gameObject());
    if (AudioManager* audio = Managers::Audio())
        StartCoroutine(
            audio->PlaySoundWithDelay("Tutorial/quobbly_tutorial_select_character_slide_in", true, 0.25f));
    if (!_container) return;
    engine::Transform& t = _container->transform();
    auto chain = engine::TweenChain::Create();
    // From -15 the row moves by 16 to x = 1, overshooting, and then by -1 to rest at 0.
    chain->Append(MoveBy(t, 16, 0.5, Ease::InQuad)).Append(MoveBy(t, -1, 0.1, Ease::OutQuad));
    // Taps wait for the row to settle.
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (group) group->SetInteractable(false);
    engine::Handle<engine::CanvasGroup> groupHandle(group);
    chain->OnComplete([groupHandle] {
        if (groupHandle) groupHandle->SetInteractable(true);
        TutorialViewTemplates::ReportShown("LeaderSelect");
    });
    chain->SetTarget(*_container);
    chain->Play();
}

void LeaderSelectView::OnLeaderClick(LeaderSelectButton& button) {
    // The former choice turns blue before the new one turns yellow, so tapping the same leader
    // twice leaves it yellow. The range check covers the first tap, when the index is still -1.
    if (selectedLeaderIndex >= 0 && selectedLeaderIndex < static_cast<int>(_leaders.size()) &&
        _leaders[selectedLeaderIndex] && _leaders[selectedLeaderIndex]->Frame)
        _leaders[selectedLeaderIndex]->Frame->SetSpriteName(kFrameBlue);
    selectedLeaderIndex = button.SiblingIndex;
    selectedLeaderId = button.Id;
    if (button.Frame) button.Frame->SetSpriteName(kFrameYellow);
    if (DevelopmentBuild() && SkipButton) SkipButton->SetActive(true);
    const auto it = std::find_if(starterPacks.begin(), starterPacks.end(),
                                 [this](const auto& pack) { return pack->PackID == selectedLeaderId; });
    // A pack that cannot be found leaves the inspector as it was, and the confirm button is
    // disabled below.
    if (it == starterPacks.end()) {
        SLog::Default::Error("Missing starter pack with id " + std::to_string(selectedLeaderId));
    } else if (startingDeckInspector) {
        startingDeckInspector->Open(**it);
        TutorialViewTemplates::ReportShown("StartingDeckInspector");
    }
    if (ConfirmButton) ConfirmButton->SetInteractable(it != starterPacks.end());
    if (QorvButton) QorvButton->SetActive(false);
    if (PlayerID) PlayerID->gameObject().SetActive(false);
    // With the deck preview on, the logos and the scrollbar give way to the inspector's cards;
    // DeselectLeader undoes this under the same condition.
    if (!DeckPreviewEnabled()) return;
    for (auto& leader : _leaders)
        if (leader) leader->ChangeLogoVisibility(false);
    if (_scrollbar) _scrollbar->SetActive(false);
}

void LeaderSelectView::DeselectLeader() {
    // All frames are reset, so this does not depend on which leader was chosen.
    for (auto& leader : _leaders)
        if (leader && leader->Frame) leader->Frame->SetSpriteName(kFrameBlue);
    if (startingDeckInspector) startingDeckInspector->Close();
    if (ConfirmButton) ConfirmButton->SetInteractable(false);
    if (QorvButton) QorvButton->SetActive(true);
    if (DevelopmentBuild() && PlayerID) PlayerID->gameObject().SetActive(true);
    if (!DeckPreviewEnabled()) return;
    if (_scrollbar && _shouldDisplayScrollbar) _scrollbar->SetActive(true);
    for (auto& leader : _leaders)
        if (leader) leader->ChangeLogoVisibility(true);
}

void LeaderSelectView::ConfirmAndClose() {
    // Pack -1 is refused by the server, and the refusal restarts the game: nothing goes out
    // before a leader is chosen.
    if (selectedLeaderId < 0) {
        SLog::Default::Warn("Starter pack confirmed without a leader; ignored");
        return;
    }
    // Nothing in this class clears confirmed_, so a second tap sends no second request.
    if (confirmed_) return;
    confirmed_ = true;
    responded_ = false;
    if (ConfirmButton) ConfirmButton->SetInteractable(false);
    engine::Handle<LeaderSelectView> self(this);
    if (_container) {
        // The container rests at 0 after Show, so +1 and then -22 leave it at x = -21.
        SlideOut(*_container, -22, [self] {
            if (self) self->OnSlideOutEnded();
        });
    }
    PlayerManager* player = Managers::Player();
    if (!player) return;
    // The reply may come after the view is gone; the handle is tested before the view is used.
    player->SetTutorialStarterPack(selectedLeaderId, [self](SetTutorialPackResponse& response) {
        if (self) self->OnStarterPackReply(response);
    });
}

// If the reply has already come, the view has done its work and is hidden. Otherwise Loading
// appears and also serves as the mark by which OnStarterPackReply sees that the slide is over.
void LeaderSelectView::OnSlideOutEnded() {
    if (responded_) {
        gameObject().SetActive(false);
    } else if (Loading) {
        Loading->SetActive(true);
    }
}

void LeaderSelectView::OnStarterPackReply(SetTutorialPackResponse& response) {
    const bool accepted = response.Response && response.Response->Result;
    const DeckManager* decks = Managers::Deck();
    const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
    // Acceptance alone is not enough: the current deck must also have a commander, whose card id
    // is needed below.
    if (!accepted || !commander) {
        SLog::Default::Warn("selectStarterPack refused or without a leader; restarting");
        Restart::RestartGame();
        return;
    }
    LeaderChosenAchievement::recordLeaderChosen(Managers::Achievement());
    DeckManager::SetStartingCommander(commander->CardID);
    // Must be read before Loading is switched off on the next line. True means the slide-out ended
    // first, so the view has to be hidden here; false leaves that to OnSlideOutEnded, which will
    // find responded_ set.
    const bool waiting = Loading && Loading->activeSelf();
    if (Loading) Loading->SetActive(false);
    responded_ = true;
    if (waiting) gameObject().SetActive(false);
    // Raised last, when the view's own state is settled and its handlers find Responded() true.
    RaiseTutorialEvent("leaderSelected");
}

void LeaderSelectView::ConfirmAndSkip() {
    PlayerManager* player = Managers::Player();
    if (!player || !DevelopmentBuild()) return;
    // The callback captures nothing of the view, so the achievement is recorded even if the view
    // is gone by then.
    player->SetTutorialStarterPack(selectedLeaderId, [](SetTutorialPackResponse& response) {
        if (response.Response && response.Response->Result)
            LeaderChosenAchievement::recordLeaderChosen(Managers::Achievement());
    });
    if (CoppaUserToggle && CoppaUserToggle->isOn()) player->SaveIntPlayerPref("user_age", 21);
    player->SetTutorialSetting(1);
    player->SkipTutorial({});
    if (!_container) return;
    engine::Handle<LeaderSelectView> self(this);
    // The restart waits for the end of the slide, which runs in the callback; +1 and then -16 move
    // the container 15 to the left.
    SlideOut(*_container, -16, [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        Restart::RestartGame();
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    });
}

void LeaderSelectView::ShowQorvPopup() {
    Messenger::Broadcast("DISPLAY_QORV_PANEL");
}
