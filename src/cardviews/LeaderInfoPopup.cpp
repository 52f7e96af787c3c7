/*
 * Shows a leader record and lets the player step through its levels. Three records carry the
 * state: the one the popup was opened with, the one on screen, and the one it is compared with to
 * find what grew. Init sets all three alike, Browse replaces the last two, and both end in
 * Refresh, which rewrites the widgets from them. The source island is kept as a handle; the fly-in
 * hides it and starts from its place and scale, and the fly-out returns there.
 */
#include "cardviews/LeaderInfoPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/PopMotion.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiLayout.h"
#include "records/Card.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;
using PopMotion::Uniform;

constexpr const char* kYellow = "<color=yellow>";
constexpr const char* kColorEnd = "</color>";

std::string Yellow(const std::string& text) {
    return kYellow + text + kColorEnd;
}

// A plain record of the leader at a level: no mastery, no foil.
std::shared_ptr<ServiceCardData> PlainAt(int cardID, int level) {
    return std::make_shared<ServiceCardData>(cardID, level, 0, 0, false);
}

// Matches by skill ID alone, so the same skill is found at another level whatever its value. The
// pointer points into the given vector and lasts no longer than that vector's elements.
const ServiceSkillData* FindSkill(const std::vector<ServiceSkillData>& skills, const ServiceSkillData& skill) {
    for (const ServiceSkillData& held : skills)
        if (held.SkillID == skill.SkillID) return &held;
    return nullptr;
}

// Gives null both when the child is missing and when it has no label, so callers need one test.
engine::Label* ChildLabel(engine::GameObject& row, const char* name) {
    engine::GameObject* child = row.Find(name);
    return child ? child->GetComponent<engine::Label>() : nullptr;
}

void SetChildActive(engine::GameObject& row, const char* name, bool active) {
    if (engine::GameObject* child = row.Find(name)) child->SetActive(active);
}

}  // namespace

LeaderInfoPopup& LeaderInfoPopup::Init(RecordPtr cardData, engine::GameObject* sourceIsland) {
    Popup::Init();
    // With all three records the same, the first Refresh finds no difference and marks nothing in
    // yellow.
    _initialCardData = cardData;
    _cardData = cardData;
    _prevLevelCardData = std::move(cardData);
    // A null source empties the handle, so a source from an earlier Init is not used again.
    _sourceIsland = sourceIsland ? sourceIsland->handle() : engine::Handle<engine::GameObject>();
    LeaderIsland* source = sourceIsland ? sourceIsland->GetComponent<LeaderIsland>() : nullptr;
    if (Island && _cardData) Island->Init(_cardData->BaseCard(), _cardData->Level, source ? source->island() : 0);
    // The source decides the way in. Without one the popup settles in place with everything at
    // rest; with one the portrait stays hidden and the details wait 8 units to the side until
    // PopInAnimation brings them in.
    if (!sourceIsland) {
        PopAnimation = TPopAnimation::PopSettle;
        if (Island) Island->gameObject().SetActive(true);
        if (Details) Details->transform().SetLocalPosition({0, 0, 0});
    } else {
        PopAnimation = TPopAnimation::Custom;
        ShowSound = kSwipeSound;
        HideSound = kSwipeSound;
        if (Island) Island->gameObject().SetActive(false);
        if (Details) Details->transform().SetLocalPosition({8, 0, 0});
    }
    if (source && Island) Island->SetLocked(source->IsLocked());
    Refresh();
    return *this;
}

// Can be called again after a Show flag or a record changes. Visibility that depends on the flags
// alone is applied before the record is tested, so it also holds for a popup without a record.
void LeaderInfoPopup::Refresh() {
    if (Logo) Logo->gameObject().SetActive(ShowLogo);
    if (Description) Description->gameObject().SetActive(ShowDescription);
    if (Level) Level->SetActive(ShowLevel);
    // Sets all rows by the flag first; FillSkillRow later switches off those that have no skill at
    // this level.
    for (const auto& row : Skills)
        if (row) row->SetActive(ShowSkills);
    if (!_cardData) return;
    const auto base = _cardData->BaseCard();
    const CardManager* cards = Managers::Card();
    if (ShowLogo && Logo && base && cards)
        if (const auto* show = cards->GetUnitIPByID(base->IP))
            if (SpriteManager* sprites = Managers::Sprite())
                engine::Forget(sprites->LoadSprite(Logo.get(), std::optional<SpriteData>(show->LogoSprite())));
    if (ShowDescription && Description) Description->SetText(base ? base->Desc() : std::string());

    const int level = _cardData->Level;
    if (ShowLevel && LevelText) {
        std::string number = std::to_string(level);
        // Compared with the opening level, not the previous one, so it is yellow in both
        // directions: opened at 5, both 4 and 6 are marked.
        if (_initialCardData && level != _initialCardData->Level) number = Yellow(number);
        LevelText->SetText(LocalizationUtil::LocalizeUI("Level:") + " " + number);
    }
    const int health = _cardData->Stats().Health;
    // The comparison record is the same object as the shown one when browsing at or below the
    // opening level, so health is marked and pulsed only above it.
    const bool healthChanged = _prevLevelCardData && _prevLevelCardData->Stats().Health != health;
    if (HealthText) {
        const std::string number = std::to_string(health);
        HealthText->SetText(LocalizationUtil::LocalizeUI("Max Health") + " " + (healthChanged ? Yellow(number) : number));
    }
    if (healthChanged) Pulse(HealthIcon.get());

    if (ShowSkills) {
        const std::vector<ServiceSkillData>& skills = _cardData->Stats().Skills;
        // A row past the last skill gets null and hides itself, so levels with fewer skills leave
        // no old text behind.
        for (std::size_t i = 0; i < Skills.size(); ++i)
            if (Skills[i]) FillSkillRow(*Skills[i], i < skills.size() ? &skills[i] : nullptr);
    }

    // Turning the button off, not the island, keeps the portrait visible while taps do nothing.
    if (Island)
        if (auto* tap = Island->gameObject().GetComponent<engine::Button>()) tap->SetEnabled(ShowTaunt);
    if (DefenseCard) DefenseCard->SetActive(ShowDefenseCard && base && base->DefenseCardID > 0);

    if (XPProgress) {
        const DeckManager* decks = Managers::Deck();
        const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(_cardData->CardID) : nullptr;
        // The bar needs the player's own commander entry for this leader, and shows that entry's
        // level and XP, not those of the level being browsed. Without an entry it is hidden.
        if (ShowXPProgress && owned) {
            XPProgress->gameObject().SetActive(true);
            XPProgress->Init(owned->Level, owned->XP, _cardData->MaxLevel());
        } else {
            if (ShowXPProgress) XPProgress->Init(1, 0, 0);
            XPProgress->gameObject().SetActive(false);
        }
    }
    // These bounds match the tests in PreviousLevel and NextLevel: at level 1 the first button
    // goes, at the maximum level the second.
    if (PreviousLevelButton) PreviousLevelButton->SetActive(level > 1);
    if (NextLevelButton) NextLevelButton->SetActive(level < _cardData->MaxLevel());
    // Comes last, because the layout has to be worked out after the rows and texts above have
    // changed.
    if (ItemList)
        if (auto* layout = ItemList->GetComponent<engine::LayoutContainer>()) layout->Refresh();
}

// Fills one row, or hides it for a null skill. The row's children are looked up by name, and a
// missing one is passed over.
void LeaderInfoPopup::FillSkillRow(engine::GameObject& row, const ServiceSkillData* skill) {
    row.SetActive(skill != nullptr);
    if (!skill) return;
    const CardManager* cards = Managers::Card();
    engine::GameObject* iconObject = row.Find("Icon");
    engine::SpriteView* icon = iconObject ? iconObject->GetComponent<engine::SpriteView>() : nullptr;
    const std::string skillID = skill->SkillID.value_or(std::string());
    if (SpriteManager* sprites = Managers::Sprite(); sprites && icon && cards)
        engine::Forget(sprites->LoadSprite(icon, cards->GetSkillIconInfo(skillID)));
    SetChildActive(row, "Modifier", skill->HasTraitModifier());
    SetChildActive(row, "IPModifier", skill->HasIPModifier());
    // Without a card manager the raw skill ID stands in for the name and the body text stays
    // empty.
    std::string title = cards ? cards->getCardSkillName(*skill) : skillID;
    // Only skills with a value above zero are compared, so one without a value shows its plain
    // name even when it is new.
    if (skill->X > 0) {
        const ServiceSkillData* before =
            _prevLevelCardData ? FindSkill(_prevLevelCardData->Stats().Skills, *skill) : nullptr;
        // A skill the comparison record does not hold is new at this level, so its name turns
        // yellow and its value stays plain.
        if (!before) title = Yellow(title);
        const std::string value = std::to_string(skill->X);
        // A grown value is yellow and pulses the icon: X going from 2 to 3 appends a yellow 3 to a
        // plain name. An unchanged or smaller value is appended plain.
        if (before && before->X < skill->X) {
            title += Yellow("  " + value);
            Pulse(icon);
        } else {
            title += "  " + value;
        }
    }
    if (engine::Label* text = ChildLabel(row, "TitleText")) text->SetText(title);
    if (engine::Label* body = ChildLabel(row, "BodyText"))
        body->SetText(cards ? cards->getSkillDisplay(*skill, false) : std::string());
}

// Up to 1.5 in 0.1 s, held, and back to 1 in 0.1 s from 0.2 s on.
void LeaderInfoPopup::Pulse(engine::SpriteView* icon) {
    if (!icon) return;
    // Counted after the null test, so a missing icon does not raise the count.
    ++_pulses;
    engine::Transform& t = icon->transform();
    // Fast browsing can ask for a new pulse while the last still runs; stopping it first keeps two
    // tweens from driving the same scale.
    engine::Tween::StopAll(icon->gameObject());
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    flow->Insert(0, TweenTo::LocalScale(t, Uniform(1.5f), 0.1, Ease::OutQuad));
    flow->Insert(0.2, TweenTo::LocalScale(t, Uniform(1.0f), 0.1, Ease::InOutQuad));
    flow->SetTarget(icon->gameObject());
    flow->Play();
}

// Swaps in a plain record for the asked level and picks what to compare it with. Opened at level
// 5, level 6 is compared with 5 and level 7 with 6, so each step up marks only its own growth. At
// level 5 or below the record is compared with itself and no stat is marked. Callers keep the
// level between 1 and the maximum.
void LeaderInfoPopup::Browse(int level) {
    if (!_cardData || !_initialCardData) return;
    _cardData = PlainAt(_cardData->CardID, level);
    _prevLevelCardData = level > _initialCardData->Level ? PlainAt(_cardData->CardID, std::max(1, level - 1)) : _cardData;
    Refresh();
}

void LeaderInfoPopup::NextLevel() {
    if (!_cardData || _cardData->Level >= _cardData->MaxLevel()) return;
    Browse(std::min(_cardData->Level + 1, _cardData->MaxLevel()));
}

void LeaderInfoPopup::PreviousLevel() {
    if (!_cardData || _cardData->Level <= 1) return;
    Browse(std::max(_cardData->Level - 1, 1));
}

void LeaderInfoPopup::OnIslandClick() {
    if (Island) Island->ShowExpression(LeaderIsland::Expression::Victory, kTauntVictorySeconds);
}

CardInfoPopup* LeaderInfoPopup::DefenseCardPopup() const {
    return _defenseCardPopup.get();
}

// Opens the defense card's details over this popup and trades places with them: this popup hides
// when the details show and returns when they hide. Does nothing if the leader has no defense
// card.
void LeaderInfoPopup::OnDefenseCardClick() {
    const auto base = _cardData ? _cardData->BaseCard() : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!base || base->DefenseCardID <= 0 || !popups) return;
    CardInfoPopup* info = popups->Load<CardInfoPopup>();
    if (!info) return;
    _defenseCardPopup = info;
    // The defense card is shown as a plain record at level 1, whatever leader level is being
    // browsed.
    info->Init(PlainAt(base->DefenseCardID, 1), nullptr, std::nullopt, std::nullopt, false);
    info->ShowLevel = ShowLevel;
    info->ShowLogo = ShowLogo;
    info->ShowDescription = ShowDescription;
    // The callbacks below hold a raw this and belong to another popup, which may outlive this one.
    // The watch lets them test for that before they touch a member.
    const engine::LifetimeWatch self = Watch();
    const TPopAnimation own = PopAnimation;
    // Set before the show: the popup layer may put this popup away as the details arrive, and its
    // own fly-out would give the island back while the leader is still being looked at.
    PopAnimation = TPopAnimation::PopSettle;
    info->setOnShow([this, self](Popup&) {
        if (self.Alive()) Hide();
    });
    info->setOnHide([this, self, own](Popup&) {
        if (!self.Alive()) return;
        // The own animation comes back only after the return has finished. The return itself thus
        // settles in place, while a later close can again fly to the source island.
        setOnAfterShow([this, own](Popup&) { PopAnimation = own; });
        Show();
    });
    info->Show();
}

// A popup opened without an island has no fly-in; its leader still cheers.
void LeaderInfoPopup::OnShow() {
    // With the Custom animation PopInAnimation starts the expression itself, so it is left out
    // here.
    if (PopAnimation != TPopAnimation::Custom && Island)
        Island->ShowExpression(LeaderIsland::Expression::Victory, kPopInVictorySeconds);
    Popup::OnShow();
}

// Without a source the world origin is used, so the flight still has a defined end point.
Vector3 LeaderInfoPopup::SourcePointInParent() const {
    const engine::Transform* parent = Island ? Island->transform().parent() : nullptr;
    const engine::GameObject* source = _sourceIsland.get();
    return PopMotion::InParent(source ? source->transform().position() : Vector3{0, 0, 0}, parent);
}

// The source's world scale in the parent's units, axis by axis.
Vector3 LeaderInfoPopup::SourceScaleInParent() const {
    const engine::GameObject* source = _sourceIsland.get();
    // With no source to measure, half size is used.
    if (!source) return Uniform(0.5f);
    const Vector3 world = source->transform().lossyScale();
    const engine::Transform* parent = Island ? Island->transform().parent() : nullptr;
    const Vector3 local = parent ? parent->localScale() : Vector3{1, 1, 1};
    // A zero parent scale would divide by zero, so the world value is then kept. Otherwise a world
    // scale of 0.6 under a parent scale of 1.2 gives 0.5.
    const auto divided = [](float a, float b) { return b != 0 ? a / b : a; };
    return {divided(world.x, local.x), divided(world.y, local.y), divided(world.z, local.z)};
}

// Portrait and details move side by side, as both chains are inserted at time 0. Each overshoots
// in 0.15 s and comes to rest in another 0.1 s.
std::shared_ptr<engine::Tween> LeaderInfoPopup::PopInAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (Island) {
        Island->ShowExpression(LeaderIsland::Expression::Victory, kPopInVictorySeconds);
        engine::Transform& t = Island->transform();
        engine::Tween::StopAll(Island->gameObject());
        // The source disappears before the portrait appears in its place, so the leader is not
        // seen twice.
        if (engine::GameObject* source = _sourceIsland.get()) source->SetActive(false);
        // Place and scale are set while the portrait is still inactive; switched on earlier, it
        // could be seen at its old spot.
        t.SetLocalPosition(SourcePointInParent());
        t.SetLocalScale(SourceScaleInParent());
        Island->gameObject().SetActive(true);
        auto chain = engine::TweenChain::Create();
        chain->Append(PopMotion::ScaleAndMove(t, Uniform(1.1f), {0, 0, 0}, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalScale(t, Uniform(1.0f), 0.1, Ease::OutQuad));
        flow->Insert(0, chain);
    }
    if (Details) {
        engine::Transform& d = Details->transform();
        engine::Tween::StopAll(*Details);
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalPosition(d, {-1, 0, 0}, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalPosition(d, {0, -0.1f, 0}, 0.1, Ease::OutQuad));
        flow->Insert(0, chain);
    }
    return flow;
}

// Runs the way in backwards: a short swell of 0.1 s, then 0.15 s back to the source. Target place
// and scale are read when the animation is built, so a source that moves later is not followed.
std::shared_ptr<engine::Tween> LeaderInfoPopup::PopOutAnimation() {
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (Island) {
        engine::Transform& t = Island->transform();
        engine::Tween::StopAll(Island->gameObject());
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalScale(t, Uniform(1.1f), 0.1, Ease::OutQuad))
            .Append(PopMotion::ScaleAndMove(t, SourceScaleInParent(), SourcePointInParent(), 0.15, Ease::InOutQuad));
        // The completion callback captures handles and a copy of the flag instead of this, so it
        // does not reach into the popup, and objects that are gone are skipped.
        const engine::Handle<engine::GameObject> source = _sourceIsland;
        const engine::Handle<LeaderIsland> island = Island;
        const bool showSource = ShowSourceIslandOnClose;
        chain->OnComplete([source, island, showSource] {
            // The source comes back before the portrait goes, which leaves no gap between the two.
            // With the flag off the source stays hidden and only the portrait is put away.
            if (engine::GameObject* s = source.get(); s && showSource) s->SetActive(true);
            if (LeaderIsland* i = island.get()) i->gameObject().SetActive(false);
        });
        flow->Insert(0, chain);
    }
    if (Details) {
        engine::Transform& d = Details->transform();
        engine::Tween::StopAll(*Details);
        auto chain = engine::TweenChain::Create();
        // Leans 1 unit the other way first, then leaves to x = 8, the place where Init parks the
        // details for a fly-in.
        chain->Append(TweenTo::LocalPosition(d, {-1, 0, 0}, 0.1, Ease::OutQuad))
            .Append(TweenTo::LocalPosition(d, {8, 0, 0}, 0.15, Ease::InQuad));
        flow->Insert(0, chain);
    }
    return flow;
}
