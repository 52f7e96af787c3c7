// Played cards on the board: the player's own choice flying from the hand into the play slot, a
// play of the record landing in its slot with an entrance that grows with the card's rarity, and
// the tidying of the two rows at the end of a turn. Waits and tweens run in combat time except the
// row slide, the sound delay of a rare drop and the lifetime of the effects, which are real time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AudioManager.h"
#include "battle/BoardAnimationScope.h"
#include "battle/BoardView.h"
#include "battle/CardObjectPool.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatStatusData.h"
#include "records/ServiceSkillData.h"
#include "state/TutorialVocabulary.h"
#include "ui/CameraShake.h"

namespace {

// Multiplies kCardOnBoardScale while ShowCardPlay holds a card above its slot, so the card hangs
// at one and a half times its settled size.
constexpr float kLift = 1.5f;
// Added to the slot's own z during the lift, so a slot at z 0 has its card raised to z -6.
constexpr float kLiftZ = -6;
constexpr double kEffectSeconds = 4;
constexpr double kSlideSeconds = 0.5;
constexpr double kSlideStagger = 0.1;

// Clears the play flag however the presentation ends.
class PlayFlagCleared {
  public:
    // The board is held by handle, not by reference: the routine that owns this guard may outlive
    // the board, and the destructor then finds the handle empty and does nothing.
    explicit PlayFlagCleared(BoardView& view) : view_(&view) {}
    ~PlayFlagCleared() {
        if (view_) view_->EndCardBeingPlayed();
    }
    // A copy would end the play a second time when it went out of scope, so copying is ruled out.
    PlayFlagCleared(const PlayFlagCleared&) = delete;
    PlayFlagCleared& operator=(const PlayFlagCleared&) = delete;

  private:
    engine::Handle<BoardView> view_;
};

// What sets one rarity's landing apart from another's. CardFlourish reads it: soundDelay is in
// seconds, and swell multiplies kCardOnBoardScale at the height of the landing.
struct Flourish {
    const char* sound;
    double soundDelay;
    float swell;
    bool twirl;
    const char* effect;
    float shakeDuration;
    float shakeAmount;
};

// ShowCardPlay asks for a flourish just when the rarity is above 1, so the default case serves 5
// and up. It differs from rarity 4 in the effect template alone.
Flourish FlourishOf(int rarity) {
    switch (rarity) {
        case 2:
            return {"Combat/Rare_Drop", 0.3, 1.25f, false, "Prefabs/rare_cardDrop", 0.1f, 0.2f};
        case 3:
            return {"Combat/Super_Rare_Drop", 0, 1.25f, true, "Prefabs/superRare_cardDrop", 0.2f, 0.2f};
        case 4:
            return {"Combat/Epic_Drop", 0, 1.5f, true, "Prefabs/epic_cardDrop", 0.5f, 0.2f};
        default:
            return {"Combat/Epic_Drop", 0, 1.5f, true, "Prefabs/mythic_cardDrop", 0.5f, 0.2f};
    }
}

// A delayed sound runs as a coroutine of the audio manager, so its wait does not hang on the board
// or on the routine that asked for it. Without an audio manager the call does nothing.
void PlaySound(const std::string& sound, double delay = 0) {
    AudioManager* audio = Managers::Audio();
    if (!audio) return;
    if (delay > 0) {
        audio->StartCoroutine(audio->PlaySoundWithDelay(sound, true, static_cast<float>(delay)));
    } else {
        audio->PlaySound(sound);
    }
}

engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

// Starts one combat tween of the object.
void Animate(engine::GameObject& object, std::shared_ptr<engine::Tween> tween) {
    auto group = CombatGoTween::Create();
    group->Insert(0, std::move(tween));
    // The target ties the group to the object, which is how a later Tween::StopAll on that object
    // finds it.
    group->SetTarget(object);
    group->Play();
}

void AnimateScale(engine::GameObject& object, float scale, double seconds, engine::Ease ease) {
    Animate(object, engine::TweenTo::LocalScale(object.transform(), Uniform(scale), seconds, ease));
}

// Tweens the view's colour property by name but targets its game object, so stopping the object's
// tweens stops the fade as well.
void AnimateColour(CardView* face, engine::Color to, double seconds) {
    if (!face) return;
    Animate(face->gameObject(),
            engine::TweenTo::Property(*face, std::string(CardView::COLOR_PROPERTY_NAME), to, seconds));
}

void Shown(CardView* face, bool shown) {
    if (face) face->gameObject().SetActive(shown);
}

// Counts up from 0 to the first slot that has no entry or whose object is gone. With live cards in
// 0 and 2 and a dead handle in 1 the answer is 1, so the slot returned may still have an entry in
// the map, which ShowCardPlay erases.
int FirstFreeSlot(const std::map<int, BoardView::ObjectHandle>& row) {
    int slot = 0;
    while (row.contains(slot) && row.at(slot)) ++slot;
    return slot;
}

// An effect of the board's own templates at a card's place; it goes after four seconds.
engine::GameObject* EffectAt(const std::string& path, engine::GameObject* container, engine::Vector3 at) {
    engine::GameObject* effect =
        Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(path, container);
    if (!effect) return nullptr;
    effect->SetActive(true);
    effect->transform().SetLocalPosition(at);
    engine::Destroy(effect, kEffectSeconds);
    return effect;
}

}  // namespace

// Marks the player's play as flying into the play slot however its presentation ends.
class OwnPlayPresenting {
  public:
    // A counter and not a flag: when two presentations overlap, the end of the first leaves the
    // count at 1, and it falls to 0 with the second.
    explicit OwnPlayPresenting(BoardView& view) : view_(&view) { ++view.presentingPlay_; }
    ~OwnPlayPresenting() {
        if (view_) --view_->presentingPlay_;
    }
    OwnPlayPresenting(const OwnPlayPresenting&) = delete;
    OwnPlayPresenting& operator=(const OwnPlayPresenting&) = delete;

  private:
    engine::Handle<BoardView> view_;
};

// --- The player's own play ---

engine::Routine BoardView::PlayComboResultCard(std::shared_ptr<ServiceCardData> card, int uid1, int uid2,
                                               bool) {
    if (!card) co_return;
    // From the start: a refusal may come before the first frame is over.
    OwnPlayPresenting presenting(*this);
    // Gives the card's object one frame to appear. The wait is not repeated; the routine goes on
    // without the object, and later steps check for it.
    if (!GetObjectByUID(card->CardUID)) co_yield nullptr;
    // Still set when this routine ends. ShowCardPlay ends the play through PlayFlagCleared once
    // the recorded play has been shown.
    _isCardBeingPlayed = true;
    BoardAnimationScope raised(*this);
    HideComboUI();
    ResetPlayUI();
    // The result view may still be moving from the play before; it has to be at rest before its
    // position serves as the target of the flight below.
    StillPlayResult();
    if (PlayUI) PlayUI->SetActive(true);
    // Both uids must be set for a combo. With one of them at 0 the play is a single card and takes
    // the simpler flight in the else branch.
    const bool combo = uid1 != 0 && uid2 != 0;
    if (PlayResultCard) {
        PlayResultCard->Initialize(card, CardView::CardStatus::offScreen, 0);
        if (combo) {
            // The result carries what the components had gained and lost on the way.
            const CardView* first = ViewOf(GetObjectByUID(uid1));
            const CardView* second = ViewOf(GetObjectByUID(uid2));
            using Status = ServiceCombatStatusData;
            for (const auto& [flag, base] : {std::pair{Status::STATUS_HEALTH, Status::STATUS_BASE_HEALTH},
                                             std::pair{Status::STATUS_ATTACK, Status::STATUS_BASE_ATTACK}}) {
                // Starts from the result's own base and adds each component's current value less
                // its base. With a result base of 10, a first card gone from 5 to 3 and a second
                // from 4 to 5, the value is 10 - 2 + 1 = 9. A component without a view adds
                // nothing.
                int value = PlayResultCard->GetCombatStatus(std::string(base), "");
                for (const CardView* part : {first, second})
                    if (part)
                        value += part->GetCombatStatus(std::string(flag), "") -
                                 part->GetCombatStatus(std::string(base), "");
                PlayResultCard->SetCombatStatus(std::string(flag), value, "");
            }
        }
    }
    // Kept until the play lands, should the server not take it.
    TakeForPlay({uid1, uid2, card->CardUID});
    // The uids must still lead to their objects after this step, because both branches below look
    // the cards up again by uid.
    for (const int uid : {uid1, uid2, card->CardUID})
        if (engine::GameObject* object = GetObjectByUID(uid)) ForgetCardObject(*object);
    // Started and not waited for, so the hand goes down while the card is flying.
    StartCoroutine(MinimizeHand());

    // With actions skipped there is no flight and no hover: the components are set aside at once
    // and the routine ends here.
    if (skipActions) {
        if (uid1 != 0) SetAsideForPlay(uid1);
        if (uid2 != 0) SetAsideForPlay(uid2);
        co_return;
    }

    if (combo) {
        Shown(PlayResultCard.get(), false);
        // Index 0 pairs uid1 with the left slot and index 1 pairs uid2 with the right one; the
        // slots and depths arrays follow the same order.
        const ObjectHandle parts[] = {ObjectHandle(GetObjectByUID(uid1)), ObjectHandle(GetObjectByUID(uid2))};
        CardView* slots[] = {PlayLeftCard.get(), PlayRightCard.get()};
        // Two different depths keep the cards from lying in one plane where they overlap. The same
        // value is used at the start and the end of the move, so the flight does not change depth.
        const float depths[] = {-0.02f, -0.12f};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* part = parts[i].get();
            CardView* slot = slots[i];
            if (slot) {
                Shown(slot, true);
                if (const CardView* face = ViewOf(part)) {
                    // The slot's view takes on the data and card scale of the flying card, so it
                    // can stand in for that card once the real one is set aside.
                    slot->Initialize(face->CardData(), CardView::CardStatus::offScreen, 0);
                    slot->CardScale(face->CardScale());
                }
            }
            if (!part || !PlayUI) continue;
            // Keeping the world placement avoids a jump when the parent changes, and the local
            // position read next is already in PlayUI's space.
            part->SetParent(PlayUI.get(), true);
            engine::Vector3 at = part->transform().localPosition();
            at.z = depths[i];
            part->transform().SetLocalPosition(at);
            if (!slot) continue;
            const engine::Transform& place = slot->gameObject().transform();
            // The part is now a child of PlayUI, so the slot's world position is turned into
            // PlayUI's local space before it can be a tween target.
            engine::Vector3 to = PlayUI->transform().InverseTransformPoint(place.position());
            to.z = depths[i];
            const float ui = PlayUI->transform().lossyScale().x;
            // Finds the local scale that gives the part the slot's world size. A slot of world
            // scale 0.5 under a PlayUI of scale 2 gives 0.25, and 0.25 * 2 is 0.5 again. A PlayUI
            // scale of 0 falls back to 1 instead of dividing by it.
            const float scale = ui != 0 ? place.lossyScale().x / ui : 1;
            auto move = CombatGoTween::Create();
            move->Insert(
                0, engine::TweenTo::LocalPosition(part->transform(), to, 0.25, engine::Ease::InOutQuad));
            move->Insert(0, engine::TweenTo::LocalScale(part->transform(), Uniform(scale), 0.25,
                                                        engine::Ease::InOutQuad));
            move->SetTarget(*part);
            move->Play();
        }
        // As long as the two flights, so the combo animation starts when the cards have reached
        // their slots.
        co_yield CombatAnimator::CombatWait(0.25);
        if (PlayComboAnimator) {
            // The animator is set to the combat speed so that its clip keeps step with the combat
            // waits that follow.
            PlayComboAnimator->SetSpeed(static_cast<float>(CombatAnimator::Speed()));
            PlayComboAnimator->Play("Combo");
        }
        // The real cards leave once they have arrived and the slot views are there in their place;
        // sooner, the flight would be cut short.
        SetAsideForPlay(uid1);
        SetAsideForPlay(uid2);
        PlaySound("Combat/quobbly_card_combine");
        co_yield CombatAnimator::CombatWait(0.6667);
        // This colour acts as a flash over the card: opaque white is the full flash and all zeros
        // is none. Both components reach the full flash together before they are hidden.
        AnimateColour(PlayLeftCard.get(), {1, 1, 1, 1}, 0.1667);
        AnimateColour(PlayRightCard.get(), {1, 1, 1, 1}, 0.1667);
        co_yield CombatAnimator::CombatWait(0.1667);
        // The components have merged: the result comes out of their flash.
        Shown(PlayLeftCard.get(), false);
        Shown(PlayRightCard.get(), false);
        if (PlayResultCard) {
            Shown(PlayResultCard.get(), true);
            // The result starts at the full flash in which the components ended, so the swap is
            // covered, and the fade to zeros then uncovers its face.
            PlayResultCard->Color({1, 1, 1, 1});
            AnimateColour(PlayResultCard.get(), {0, 0, 0, 0}, 0.5);
        }
        co_yield CombatAnimator::CombatWait(0.5);
    } else {
        // A single card may come with both uids at 0; its own positive uid then takes the place of
        // uid1, so the flight and the setting aside below both find it.
        if (uid1 == 0 && uid2 == 0 && card->CardUID > 0) uid1 = card->CardUID;
        Shown(PlayLeftCard.get(), false);
        Shown(PlayRightCard.get(), false);
        // The result view stays hidden while the real card flies to its place and is shown after
        // the wait, when the card has arrived.
        Shown(PlayResultCard.get(), false);
        const ObjectHandle played(GetObjectByUID(uid1 != 0 ? uid1 : uid2));
        // When the card or one of the targets is missing there is no flight, yet the wait and the
        // showing of the result still follow.
        if (played && PlayUI && PlayResultCard) {
            engine::Transform& transform = played->transform();
            played->SetParent(PlayUI.get(), true);
            engine::Vector3 at = transform.localPosition();
            at.z = -0.02f;
            transform.SetLocalPosition(at);
            const engine::Transform& result = PlayResultCard->gameObject().transform();
            engine::Vector3 to = PlayUI->transform().InverseTransformPoint(result.position());
            to.z = at.z;
            const float own = transform.lossyScale().x;
            // Scales the local value by the ratio of the wanted to the present world size. A local
            // scale of 0.5 seen as 1 in the world, with a result of 1.5, gives 0.75.
            const float scale = own != 0 ? transform.localScale().x * result.lossyScale().x / own : 1;
            // Upright the short way.
            const float upright = transform.eulerAngles().z > 180 ? 360.0f : 0.0f;
            auto move = CombatGoTween::Create();
            move->Insert(0, engine::TweenTo::LocalPosition(transform, to, 0.25, engine::Ease::InOutQuad));
            move->Insert(
                0, engine::TweenTo::LocalScale(transform, Uniform(scale), 0.25, engine::Ease::InOutQuad));
            move->Insert(
                0, engine::TweenTo::LocalRotation(transform, {0, 0, upright}, 0.25, engine::Ease::InOutQuad));
            move->SetTarget(*played);
            move->Play();
        }
        co_yield CombatAnimator::CombatWait(0.25);
        if (PlayComboAnimator) PlayComboAnimator->Play("NoCombo");
        Shown(PlayResultCard.get(), true);
        if (uid1 != 0) SetAsideForPlay(uid1);
        if (uid2 != 0) SetAsideForPlay(uid2);
    }
    if (PlayResultCard) {
        const ObjectHandle result = PlayResultCard->gameObject().handle();
        // Waiting for the hover keeps this routine alive, and with it the presenting count and the
        // animation scope.
        co_yield HoverCard(result);
    }
}

// The first call records where the result view rests and later calls put it back there, so the
// first one must come before anything has moved the view.
void BoardView::StillPlayResult() {
    if (!PlayResultCard) return;
    engine::GameObject& result = PlayResultCard->gameObject();
    // Stopped before the position is set; a tween still running would carry the view off again.
    engine::Tween::StopAll(result);
    if (playResultRest_) {
        result.transform().SetLocalPosition(*playResultRest_);
    } else {
        playResultRest_ = result.transform().localPosition();
    }
}

// --- A play of the record ---

void BoardView::TakeOffBoard(engine::GameObject& object) {
    // The caller has the object and not its uid, so the registry is searched by identity. The
    // return straight after RemoveCard keeps the loop from going on through a map that may have
    // changed.
    for (const auto& [uid, held] : allCards) {
        if (held.get() == &object) {
            RemoveCard(uid);
            return;
        }
    }
    // Not registered: nothing else would take it off the board.
    ForgetCardObject(object);
    // A pooled object goes back to its pool to be used again; destroying it would leave the pool
    // with a dead entry.
    if (CardPool && CardPool->Owns(&object)) {
        CardPool->ReturnCard(&object);
    } else {
        engine::Destroy(&object);
    }
}

// Shared by the skipped and the animated landing. The card starts out not activated, and
// activateCards switches it on later by uid.
void BoardView::SettleOnBoard(engine::GameObject& card) {
    if (CardView* face = ViewOf(&card)) {
        face->IsActivated(false);
        face->TouchEnabled(true);
    }
    ListenToCard(card);
}

// Builds the card of a recorded play, gives it a slot in its row, moves it there and then offers
// the play to the tutorial. The card is kept as a handle and checked again after the waits,
// because it can be removed while the routine is suspended.
engine::Routine BoardView::ShowCardPlay(EntityPtr card, bool isOpponent, int position) {
    BoardAnimationScope raised(*this);
    // Stands before the null check, so a record without a card still ends the play that
    // PlayComboResultCard marked.
    PlayFlagCleared cleared(*this);
    if (!card) co_return;
    co_yield ScrollBoardToPosition(0);

    // A card still on show under its uid (a hand card a resume dealt again) goes first.
    if (GetObjectByUID(card->CardUID)) DestroyCard(card->CardUID);
    // When no card view can be made, a bare object takes its place so that the slot, the registry
    // and the moves still work. The view is null in that case, which is why its uses below are
    // guarded.
    engine::GameObject* created = CreateCard(card);
    if (!created)
        created = &engine::GameObject::Create("Card " + std::to_string(card->CardUID), &gameObject());
    const ObjectHandle played = created->handle();
    CardView* face = ViewOf(created);
    if (face) {
        std::vector<ServiceCombatStatusData> statuses;
        for (const auto& [flag, status] : card->Status()) statuses.push_back(status);
        face->SetCombatStatus(statuses);
        face->ScaleCardOnPress = true;
    }
    if (CardsOnBoardContainer) created->SetParent(CardsOnBoardContainer.get(), true);
    allCards[card->CardUID] = played;

    std::map<int, ObjectHandle>& row = isOpponent ? oppBoard : playerBoard;
    // A negative position means the record names no slot, and the card then takes the first free
    // one from the left.
    const int slot = position >= 0 ? position : FirstFreeSlot(row);
    ObjectHandle absorbed;
    if (const auto held = row.find(slot); held != row.end()) {
        // Copied before the erase, since the entry's own handle goes with it.
        const ObjectHandle occupant = held->second;
        row.erase(held);
        if (occupant && occupant != played) {
            // A live occupant has three ways to go. An opponent's card under battlefield combos
            // waits in absorbed, a player's card under them leaves at once, and without such
            // combos the clash is logged and the occupant leaves.
            if (isOpponent && UsingBattlefieldCombos()) {
                // Kept on show until the new card settles over it.
                absorbed = occupant;
            } else {
                if (!UsingBattlefieldCombos())
                    SLog::Data::Warn(
                        "BoardView | ShowCardPlay | data inconsistency: slot {0} of the {1} row is "
                        "already held by {2}; it leaves the board",
                        slot, isOpponent ? "opponent's" : "player's", occupant->name());
                TakeOffBoard(*occupant);
            }
        }
    }
    row[slot] = played;
    if (isOpponent) {
        // The opponent's card is first shown being drawn, whereas the player's card starts from
        // the result view it replaces.
        co_yield ShowOpponentDraw(played);
        if (!played) co_return;
    } else {
        engine::Transform& transform = created->transform();
        if (PlayResultCard) {
            const engine::Transform& result = PlayResultCard->gameObject().transform();
            // Read before StillPlayResult puts the view back, so the card takes over from where
            // the result is at that moment, hover included.
            transform.SetPosition(result.position());
            const float own = transform.lossyScale().x;
            if (own != 0) transform.SetLocalScale(transform.localScale() * (result.lossyScale().x / own));
        }
        created->SetTag(CardInfoPopup::kTutorialHighlightTag);
    }

    // Done after the row has its new card and before the scroll, so the board's size already
    // counts the slot it scrolls to.
    UpdateBoardSize();
    engine::Tween::StopAll(*played);
    if (face) face->showCardFront();
    StillPlayResult();
    if (PlayUI) PlayUI->SetActive(false);
    co_yield ScrollBoardToPosition(slot);
    if (!played) co_return;

    engine::GameObject& object = *played;
    engine::Transform& transform = object.transform();
    const engine::Vector3 at = CardOnBoardPosition(slot, isOpponent);
    // Two rarities are in play. The view's rarity chooses between drop and flourish and is 0
    // without a view, which gives the plain drop; the rarity in the stats drives the portrait and
    // the tutorial.
    const int faceRarity = face ? face->CardRarity() : 0;
    const int statsRarity = card->Stats().Rarity();

    if (skipActions) {
        if (absorbed) TakeOffBoard(*absorbed);
        SettleOnBoard(object);
        if (face) face->SetRarityGlowActive(true);
    } else {
        if (absorbed) {
            PlaySound("Combat/quobbly_card_combine");
            // The key given here is the one stopEffect uses after the landing; the two must stay
            // the same or the loop would go on.
            if (face) face->showEffect("Prefabs/comboHighlightLoop", "", "comboHighlight", true);
        }
        auto lift = CombatGoTween::Create();
        lift->Insert(0, engine::TweenTo::LocalPosition(transform, {at.x, at.y, at.z + kLiftZ}, 0.3,
                                                       engine::Ease::InOutQuad));
        lift->Insert(0, engine::TweenTo::LocalScale(transform, Uniform(kLift * kCardOnBoardScale), 0.3,
                                                    engine::Ease::InOutQuad));
        lift->Insert(0, engine::TweenTo::LocalRotation(transform, {}, 0.3, engine::Ease::InOutQuad));
        lift->SetTarget(object);
        lift->Play();
        co_yield CombatAnimator::CombatWait(0.3);
        if (!played) co_return;

        // Rarities up to 1 fall straight into the slot. A rarer card is not moved here:
        // CardFlourish works on its scale, and the position set near the end of this routine
        // brings it down to the slot's depth.
        if (faceRarity <= 1) {
            auto drop = CombatGoTween::Create();
            drop->Insert(0, engine::TweenTo::LocalPosition(transform, at, 0.2, engine::Ease::InQuad));
            drop->Insert(0, engine::TweenTo::LocalScale(transform, Uniform(kCardOnBoardScale), 0.2,
                                                        engine::Ease::InQuad));
            drop->SetTarget(object);
            drop->Play();
            co_yield CombatAnimator::CombatWait(0.2);
            if (!played) co_return;
        }

        SettleOnBoard(object);
        // The absorbed card goes after the new one has settled, so the slot does not stand empty
        // during the landing.
        if (absorbed) {
            if (face) face->stopEffect("comboHighlight");
            TakeOffBoard(*absorbed);
        }
        if (faceRarity <= 1) {
            PlaySound("Combat/Basic_Drop");
        } else {
            co_yield CardFlourish(played, faceRarity);
            if (!played) co_return;
        }

        if (statsRarity >= 3) {
            const ObjectHandle& portrait = isOpponent ? OpponentPortrait : PlayerPortrait;
            if (LeaderPortrait* leader = portrait ? portrait->GetComponent<LeaderPortrait>() : nullptr)
                leader->playAnimation("happy", static_cast<float>(CombatAnimator::CombatTime(2)));
        }
        if (face) face->SetRarityGlowActive(true);
        if (engine::GameObject* dust =
                EffectAt(FXLandingDust, CardsOnBoardContainer.get(), {at.x, at.y, 1})) {
            dust->transform().SetLocalScale(Uniform(3));
            // Matches the particles to the combat speed, so that at double speed the dust also
            // plays twice as fast.
            engine::ParticleSystem::SetSimulationSpeedUnder(*dust,
                                                            static_cast<float>(CombatAnimator::Speed()));
        }
        AnimateScale(object, kCardOnBoardScale, 0.1, engine::Ease::OutQuad);
        co_yield CombatAnimator::CombatWait(0.3);
        if (!played) co_return;
    }

    // Both paths meet here. Setting the exact scale and position places a skipped play and
    // corrects whatever the tweens left over.
    transform.SetLocalScale(Uniform(kCardOnBoardScale));
    transform.SetLocalPosition(at);

    ICombatTutorial* tutorial = ICombatTutorial::Current();
    if (!tutorial || !tutorial->IsActive()) co_return;
    // Rarity is offered first and the skills after it, and the routine returns at the first event
    // the tutorial accepts, so one play starts at most one tutorial step. Rarities below 2 go
    // straight to the skills.
    if (statsRarity >= 2 &&
        tutorial->EventTriggered(TutorialEvents::RARITY_PLAYED, std::to_string(statsRarity))) {
        tutorialCard = face;
        raised.HandOn();
        co_return;
    }
    const std::vector<ServiceSkillData>& skills = face ? face->Skills() : card->Stats().Skills;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (tutorial->EventTriggered(TutorialEvents::SKILL_PLAYED, skills[i].SkillID.value_or(""))) {
            tutorialCard = face;
            // Kept beside tutorialCard, as the index means something just within that card's list
            // of skills.
            tutorialSkillIndex = static_cast<int>(i);
            raised.HandOn();
            co_return;
        }
    }
}

// Lets a lifted card shrink to board size, swell and shrink again, which takes 0.1 + 0.4 + 0.2 =
// 0.7 combat seconds, and then sets off the effect and the shake. At rarity 3 the scale runs from
// 1.5 to 1, up to 1.25 and back to 1 times kCardOnBoardScale.
engine::Routine BoardView::CardFlourish(ObjectHandle card, int rarity) {
    if (!card) co_return;
    const Flourish flourish = FlourishOf(rarity);
    PlaySound(flourish.sound, flourish.soundDelay);
    AnimateScale(*card, kCardOnBoardScale, 0.1, engine::Ease::InOutQuad);
    co_yield CombatAnimator::CombatWait(0.1);
    if (!card) co_return;
    AnimateScale(*card, flourish.swell * kCardOnBoardScale, 0.4, engine::Ease::InOutQuad);
    if (CardView* face = ViewOf(card.get()); face && flourish.twirl)
        face->twirlCard(static_cast<float>(CombatAnimator::Speed()));
    co_yield CombatAnimator::CombatWait(0.4);
    if (!card) co_return;
    AnimateScale(*card, kCardOnBoardScale, 0.2, engine::Ease::InOutQuad);
    co_yield CombatAnimator::CombatWait(0.2);
    if (!card) co_return;
    const engine::Vector3 at = card->transform().localPosition();
    // The effect shares the card's container, so the card's local x and y can be used as they are;
    // the depth is its own, as the card is still lifted.
    EffectAt(flourish.effect, CardsOnBoardContainer.get(), {at.x, at.y, -0.1f});
    if (const engine::Camera* camera = engine::Camera::main())
        if (auto* shake = camera->gameObject().GetComponent<CameraShake>())
            shake->Shake(flourish.shakeDuration, flourish.shakeAmount);
}

// Uids without an object or a view are passed over.
void BoardView::activateCards(const std::vector<int>& uids) {
    for (const int uid : uids)
        if (CardView* face = ViewOf(GetObjectByUID(uid))) face->IsActivated(true);
}

// --- The rows at the end of a turn ---

engine::Routine BoardView::ArrangeBoard(bool slideOver) {
    BoardAnimationScope raised(*this);
    // The reset has to come before the slide: it stops the tweens of the cards and would otherwise
    // end the moves just started.
    resetCardScaleAndPosition(true);
    resetCardScaleAndPosition(false);
    if (slideOver) {
        // Neither slide is waited for. Each holds its own animation scope, so the board still
        // counts as animating if this routine ends first.
        slideCardsLeft(true, 0);
        slideCardsLeft(false, 0);
    }
    co_yield ScrollBoardToPosition(0);
    UpdateBoardSize();
}

// Puts back scale and row height but leaves x and z alone, so cards stay in their columns until
// slideCardsLeft moves them. An object without a card view gets scale 1.
void BoardView::resetCardScaleAndPosition(bool isOpponent) {
    for (const auto& [slot, held] : isOpponent ? oppBoard : playerBoard) {
        engine::GameObject* object = held.get();
        if (!object) continue;
        engine::Tween::StopAll(*object);
        engine::Transform& transform = object->transform();
        transform.SetLocalScale(Uniform(ViewOf(object) ? kCardOnBoardScale : 1));
        engine::Vector3 at = transform.localPosition();
        at.y = isOpponent ? kOpponentRowY : kPlayerRowY;
        transform.SetLocalPosition(at);
    }
}

// Closes the gaps in a row: live cards are numbered in slot order and sent to the place of their
// number. Cards in slots 0, 2 and 3 move to places 0, 1 and 2, starting 0.1 seconds apart. The
// keys of the row's map are not changed here.
double BoardView::slideCardsLeft(bool isOpponent, double delay) {
    std::vector<ObjectHandle> cards;
    for (const auto& [slot, held] : isOpponent ? oppBoard : playerBoard)
        if (held) cards.push_back(held);
    // Returns before the scope is made, so an empty row does not raise the board's animation
    // state.
    if (cards.empty()) return 0;
    // Lowered when the slide ends, or when its tweens are stopped and let go.
    auto raised = std::make_shared<BoardAnimationScope>(*this);
    auto slide = engine::TweenFlow::Create();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject& card = *cards[i];
        if (CardView* face = ViewOf(&card)) face->Index(static_cast<int>(i));
        auto move = engine::TweenTo::LocalPosition(card.transform(),
                                                   CardOnBoardPosition(static_cast<int>(i), isOpponent),
                                                   kSlideSeconds, engine::Ease::InOutQuad);
        move->SetTarget(card);
        slide->Insert(delay + kSlideStagger * static_cast<double>(i), move);
    }
    // The callback holds the last reference once this function has returned, so resetting it is
    // what ends the scope.
    slide->OnComplete([raised]() mutable { raised.reset(); });
    slide->Play();
    // Counted without the delay: three cards give 0.1 * 3 + 0.5 = 0.8 seconds.
    return kSlideStagger * static_cast<double>(cards.size()) + kSlideSeconds;
}

// --- Effect templates ---

void BoardView::RegisterPlayTemplates() {
    // Each effect's picture is a faint puff no larger than a card once scaled up where it plays,
    // so the card it marks stays readable through it.
    const auto once = [](const char* path, const char* sprite) {
        // Makes a repeated call harmless and leaves a template already registered under the path
        // in place.
        if (engine::Templates::IsRegistered(path)) return;
        // The builder runs later, when an effect is created. It keeps the bare sprite pointer,
        // which stays valid because the names passed below are string literals.
        engine::Templates::Register(path, [sprite](engine::GameObject& root) {
            auto& puff = root.AddComponent<engine::SpriteView>(sprite);
            puff.SetSize({0.4f, 0.4f});
            puff.SetColor({1, 1, 1, 0.35f});
            root.AddComponent<engine::ParticleSystem>();
        });
    };
    once("Prefabs/rare_cardDrop", "fx_rare_drop");
    once("Prefabs/superRare_cardDrop", "fx_super_rare_drop");
    once("Prefabs/epic_cardDrop", "fx_epic_drop");
    once("Prefabs/mythic_cardDrop", "fx_mythic_drop");
    once(kLandingDustTemplate, "fx_landing_dust");
}
