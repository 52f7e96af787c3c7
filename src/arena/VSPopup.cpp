/*
 * Fills a versus popup with both players' names, leader pictures and speech, then plays its
 * entrance. Init sets the texts and starts the picture loads, which run as coroutines on the
 * sprite manager and place the speech bubbles once a picture has arrived. OnAfterShow starts the
 * tweens without waiting for those loads, and the load routines test their pose again after the
 * wait.
 */
#include "arena/VSPopup.h"

#include <optional>
#include <string>

#include "arena/ArenaManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceOpponentData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"

namespace {

std::shared_ptr<const Quobbly::Data::Card> LeaderCard(const ServiceCardData* leader) {
    CardManager* cards = Managers::Card();
    return leader && cards ? cards->GetCardByID(leader->CardID) : nullptr;
}

// Shows the bubble with the player's text only when there is some.
void Say(const engine::Handle<engine::GameObject>& bubble, const engine::Handle<engine::Label>& text,
         const std::string& line) {
    // An empty line hides the bubble but is still written, so text from an earlier opponent does
    // not stay behind.
    if (bubble) bubble->SetActive(!line.empty());
    if (text) text->SetText(PlayerText::Neutralise(line));
}

void Slide(engine::GameObject* part, engine::Axis axis, float by, double duration, engine::Ease ease) {
    if (!part) return;
    auto tween = engine::TweenTo::LocalPosition(part->transform(), axis, by, duration, ease);
    // Relative, so by is a distance from where the part stands, not a target: -1 on Y moves it one
    // unit towards negative Y.
    tween->SetRelative(true);
    tween->SetTarget(*part);
    tween->Play();
}

engine::GameObject* ObjectOf(engine::Component* part) {
    return part ? &part->gameObject() : nullptr;
}

}  // namespace

VSPopup& VSPopup::Init() {
    Popup::Init();
    Persistent = true;
    PopAnimation = TPopAnimation::Custom;
    SetOpponent();
    SetPlayer();
    // Kept hidden until OnAfterShow fades it in.
    if (VSBackground) VSBackground->gameObject().SetActive(false);
    return *this;
}

void VSPopup::SetOpponent() {
    const ArenaManager* arena = Managers::Arena();
    const auto opponent = arena ? arena->PVPOpponent() : nullptr;
    // Without an opponent both speech bubbles stay as they are, since the player's line also comes
    // from the opponent's record.
    if (!opponent) return;
    if (OpponentNameText) OpponentNameText->SetText(PlayerText::Neutralise(opponent->Name));
    if (const auto card = LeaderCard(opponent->Commander.get()); card && OpponentFightPose && Managers::Sprite())
        Managers::Sprite()->StartCoroutine(LoadOpponentBust(OpponentFightPose, OpponentSpeechBubble,
                                                            card->LeaderPictureBustFlipped(), card->LeaderPictureBust()));
    Say(PlayerSpeechBubble, PlayerSpeechText, opponent->PlayerDialog);
    Say(OpponentSpeechBubble, OpponentSpeechText, opponent->OpponentDialog);
}

void VSPopup::SetPlayer() {
    if (const PlayerManager* player = Managers::Player(); player && PlayerNameText)
        PlayerNameText->SetText(PlayerText::Neutralise(player->PlayerName()));
    const DeckManager* decks = Managers::Deck();
    const auto leader = decks ? decks->CurrentDeckCommander() : nullptr;
    if (const auto card = LeaderCard(leader.get()); card && PlayerFightPose && Managers::Sprite())
        Managers::Sprite()->StartCoroutine(LoadPlayerBust(PlayerFightPose, PlayerSpeechBubble, card->LeaderPictureBust()));
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait;
// references to the caller's temporaries would dangle.
engine::Routine VSPopup::LoadOpponentBust(engine::Handle<engine::SpriteView> pose,
                                          engine::Handle<engine::GameObject> bubble, SpriteData flipped,
                                          SpriteData plain) {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !pose) co_return;
    engine::Task<void> loading = sprites->LoadFirstValidSprite(pose.get(), {flipped, plain});
    co_yield loading;
    if (!pose) co_return;
    // If the flipped picture was loaded, the names match and nothing is mirrored; if the plain one
    // was loaded in its place, they differ and the view flips it.
    pose->SetFlipX(pose->spriteName() != flipped.Name.value_or(""));
    PlaceBubble(pose.get(), bubble.get());
}

engine::Routine VSPopup::LoadPlayerBust(engine::Handle<engine::SpriteView> pose,
                                        engine::Handle<engine::GameObject> bubble, SpriteData bust) {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !pose) co_return;
    engine::Task<void> loading = sprites->LoadSprite(pose.get(), std::optional<SpriteData>(bust));
    co_yield loading;
    if (pose) PlaceBubble(pose.get(), bubble.get());
}

// Call it after the picture is loaded, as the height comes from the picture's bounds. Only y
// changes: a bust 3 high puts the bubble at 3 plus kBubbleGap.
void VSPopup::PlaceBubble(const engine::SpriteView* bust, engine::GameObject* bubble) {
    if (!bust || !bubble) return;
    engine::Vector3 at = bubble->transform().localPosition();
    at.y = bust->GetBounds().height + kBubbleGap;
    bubble->transform().SetLocalPosition(at);
}

void VSPopup::OnAfterShow() {
    Popup::OnAfterShow();
    for (const auto& tint : IslandTints) {
        if (!tint) continue;
        // Ends tweens left from an earlier showing, which would otherwise work against the new one
        // on the same object.
        engine::Tween::StopAll(tint->gameObject());
        auto tween = engine::TweenTo::Colour(*tint, {0.69f, 0.08f, 0.16f, 0.4f}, 0.5);
        tween->SetTarget(tint->gameObject());
        tween->Play();
    }
    if (VSBackground) {
        // Alpha goes to 0 before the object is switched on, or the background could flash at its
        // old alpha.
        VSBackground->SetAlpha(0);
        VSBackground->gameObject().SetActive(true);
        engine::Tween::StopAll(VSBackground->gameObject());
        auto fade = engine::TweenTo::Property(*VSBackground, "alpha", 1.0f, 0.5);
        fade->SetTarget(VSBackground->gameObject());
        fade->Play();
    }
    Slide(VSPanel.get(), engine::Axis::Y, -1, 0.2, engine::Ease::InQuad);
    // The busts move by the same distance in opposite directions along X.
    Slide(ObjectOf(PlayerFightPose.get()), engine::Axis::X, kBustSlide, 0.3, engine::Ease::OutQuad);
    Slide(ObjectOf(OpponentFightPose.get()), engine::Axis::X, -kBustSlide, 0.3, engine::Ease::OutQuad);
}
