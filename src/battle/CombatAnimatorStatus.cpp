// Status changes (new values, buff and debuff effects, floating numbers) and card deaths.
#include <string>
#include <utility>
#include <vector>

#include "assets/AudioManager.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "cardviews/CardView.h"
#include "cardviews/FoilEffect.h"
#include "cardviews/ICombatEntity.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "core/WaitForTween.h"
#include "engine/ComponentTypes.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCombatTurnData.h"
#include "ui/Fader.h"
#include "ui/WidgetMarkers.h"

using engine::Vector3;

namespace {

// Builds the pop-up that StatusChange later fills in: it finds the label through the child named
// "Text" and fades the whole through the root's Fader, so both must keep their place. The child
// exists and autoPopulateChildren is set before Initialize runs.
void PopUpTemplate(engine::GameObject& root) {
    Fader& fader = root.AddComponent<Fader>();
    engine::GameObject& text = engine::GameObject::Create("Text", &root);
    text.AddComponent<engine::Label>();
    fader.autoPopulateChildren = true;
    fader.Initialize();
}

// A name that is already registered keeps its builder, so a second call changes nothing.
void RegisterOnce(const std::string& name, engine::TemplateBuilder builder) {
    if (!engine::Templates::IsRegistered(name)) engine::Templates::Register(name, std::move(builder));
}

std::shared_ptr<engine::Tween> FadeTo(Fader& fader, float alpha, double seconds) {
    return engine::TweenTo::Property(fader, "alpha", alpha, seconds);
}

}  // namespace

// The health and attack pop-ups share one builder and differ only in template name. The templates
// go through RegisterOnce; the component types below are registered on every call.
void CombatAnimator::RegisterTemplates() {
    RegisterOnce(kHealthStatusDisplay, &PopUpTemplate);
    RegisterOnce(kAttackStatusDisplay, &PopUpTemplate);
    RegisterOnce(kCardDeath,
                 [](engine::GameObject& root) { root.AddComponent<engine::SpriteView>("card_death"); });
    // A definition without "auto_populate_children" counts as true. The flag is set before
    // Initialize, as in PopUpTemplate.
    engine::ComponentTypes::Register<Fader>("Fader", [](Fader& fader, const nlohmann::json& fields) {
        fader.autoPopulateChildren = fields.value("auto_populate_children", true);
        fader.Initialize();
    });
    engine::ComponentTypes::Register<engine::ParticleSystem>("ParticleSystem");
    engine::ComponentTypes::Register<SkillDisplayMarker>("SkillDisplayMarker");
}

// Applies the action's status entries for one uid in order. Each entry that changes something sets
// the value, waits for its effect and leaves a hidden pop-up; after the loop all pop-ups rise
// together. A lethal health entry ends the loop and turns the run into a card death.
engine::Routine CombatAnimator::StatusChange(ActionPtr action, int uid) {
    if (!action->HasCardStatus(uid)) co_return;
    const ObjectHandle target = ObjectOf(uid);
    if (!target) {
        VyxDebug::Fail("Unable to find target object {0} for status change of action {1}", uid,
                       action->SkillID);
        co_return;
    }
    if (!target->GetComponent<ICombatEntity>()) {
        VyxDebug::Fail(
            "Unable to find target combat entity {0} on object {1} "
            "for status change of action {2}",
            uid, target->name(), action->SkillID);
        co_return;
    }
    std::vector<ObjectHandle> popUps;
    bool dead = false;
    for (const ServiceCombatStatusData& entry : action->Status) {
        if (entry.CardUID != uid) continue;
        // The effect awaited for an earlier entry gives other code time to destroy the target, so
        // the handle is tested and the entity fetched again for each entry.
        if (!target) co_return;
        ICombatEntity* entity = target->GetComponent<ICombatEntity>();
        if (!entity) co_return;
        // Health of 0 or less is death. The lethal value is not written to the entity and the
        // entries after it are skipped, while those before it have already been applied.
        if (entry.StatusFlag == ServiceCombatStatusData::STATUS_HEALTH && entry.StatusValue <= 0) {
            dead = true;
            break;
        }
        const std::string qualifier = entry.StatusString.value_or("");
        // The change is measured against the entity's present value: 5 now and 3 in the entry
        // gives -2, a red "-2"; 3 now and 5 in the entry gives a green "+2". An equal value is
        // skipped, with neither effect nor pop-up.
        const int delta = entry.StatusValue - entity->GetCombatStatus(entry.StatusFlag, qualifier);
        if (delta == 0) continue;
        entity->SetCombatStatus(entry.StatusFlag, entry.StatusValue, qualifier);
        // A uid below 1 gets no card effect here and no fade on death below, but its value and its
        // pop-up are handled like those of a card.
        if (uid >= 1) {
            if (const auto effects = STATUS_CHANGE_EFFECTS.find(entry.StatusFlag);
                effects != STATUS_CHANGE_EFFECTS.end()) {
                const engine::RoutineHandle shown =
                    CardEffect(action, target,
                               delta > 0 ? effects->second.PositiveEffect : effects->second.NegativeEffect);
                co_yield WaitOn(shown);
                // The target may have gone during the wait, and the code below reads its name and
                // parent.
                if (!target) co_return;
            }
        }
        // A status flag without a display prefab has had its value set and its effect played by
        // now; it just shows no number.
        const auto prefab = _statusDisplayPrefabs.find(entry.StatusFlag);
        if (prefab == _statusDisplayPrefabs.end()) continue;
        // A negative number brings its own minus sign, so only a gain needs one added.
        const std::string text = delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta);
        engine::GameObject* popUp = engine::Templates::Instantiate(prefab->second);
        if (!popUp) continue;
        popUp->SetName("StatusDisplay (" + target->name() + ") " + entry.StatusFlag + " " + text);
        if (engine::GameObject* child = popUp->Find("Text")) {
            if (auto* label = child->GetComponent<engine::Label>()) {
                label->SetText(text);
                label->SetColor(delta > 0 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
            }
        }
        // The pop-up becomes a sibling of the target, not its child, so it is not part of the
        // card's own hierarchy.
        popUp->SetParent(target->parent(), false);
        popUp->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        // Hidden until all of this change's pop-ups are placed, so that none shows at the parent's
        // origin while a later entry's effect plays.
        popUp->SetActive(false);
        popUps.push_back(popUp);
    }
    // The pop-ups of earlier entries were never activated; they are dropped unseen and the card's
    // death plays in their place.
    if (dead) {
        for (const ObjectHandle& popUp : popUps) engine::Destroy(popUp.get());
        if (uid >= 1) co_yield CardFadeDeath(target);
        co_return;
    }
    if (popUps.empty() || !target) co_return;
    const Vector3 at = target->transform().position();
    // Pop-ups move up for an opponent's object and down for the player's; without a Board they
    // move down too.
    const float rise = Board && Board->IsOpponent(*target) ? 0.8f : -0.8f;
    auto group = CombatGoTween::Create();
    // Centres the row on the target at a spacing of 0.8. Three pop-ups have middle 1 and offsets
    // -0.8, 0 and 0.8; two have middle 0.5 and offsets -0.4 and 0.4.
    const float middle = (static_cast<float>(popUps.size()) - 1) / 2;
    for (std::size_t i = 0; i < popUps.size(); ++i) {
        engine::GameObject* popUp = popUps[i].get();
        if (!popUp) continue;
        popUp->transform().SetPosition(
            {at.x + (static_cast<float>(i) - middle) * 0.8f, at.y, at.z + CARD_EFFECT_STATUS_Z});
        popUp->SetActive(true);
        auto move =
            engine::TweenTo::LocalPosition(popUp->transform(), {0, rise, 0}, 0.4, engine::Ease::InOutQuad);
        // Makes {0, rise, 0} an offset from the position set above; as an absolute target it would
        // pull every pop-up to the same point.
        move->SetRelative(true);
        auto chain = engine::TweenChain::Create();
        chain->Append(move).AppendInterval(0.6);
        if (Fader* fader = popUp->GetComponent<Fader>()) {
            chain->Append(FadeTo(*fader, 0, 0.4));
        } else {
            // Without a Fader the chain still lasts 0.4 + 0.6 + 0.4 = 1.4 seconds, so all pop-ups
            // end together.
            chain->AppendInterval(0.4);
        }
        group->Insert(0, chain);
    }
    co_yield WaitForTween(group);
    // Destruction waits for the whole group, since the chains animate these objects until then.
    for (const ObjectHandle& popUp : popUps) engine::Destroy(popUp.get());
}

engine::Routine CombatAnimator::CardFadeDeath(ObjectHandle card) {
    if (!card) co_return;
    auto group = CombatGoTween::Create();
    const engine::Handle<CardView> face = card->GetComponent<CardView>();
    if (Fader* fader = card->GetComponent<Fader>()) group->Insert(0, FadeTo(*fader, 0, 0.5));
    if (face) {
        group->Insert(0, engine::TweenTo::Property(*face, std::string(CardView::COLOR_PROPERTY_NAME),
                                                   engine::Color{0, 0, 0, 0}, 0.5));
        if (FoilEffect* foil = face->GetFoilEffect())
            if (Fader* foilFader = foil->gameObject().GetComponent<Fader>())
                group->Insert(0, FadeTo(*foilFader, 0, 0.5));
    }
    const std::string deathPrefab = CardDeathPrefab;
    // The callback captures handles and a copy of the prefab name rather than the animator, and
    // tests the card again because it runs later than the check at the top.
    group->OnBegin([card, face, deathPrefab] {
        if (!card) return;
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound("Combat/sfx_vexmoor_destroy-card");
        // The effect hangs on the card's parent, so the card's local position can be reused for
        // it, moved 0.1 along z. It lives for 4 seconds and so outlasts the 0.5 second fade.
        if (engine::GameObject* death = engine::Templates::Instantiate(deathPrefab, card->parent())) {
            Vector3 at = card->transform().localPosition();
            at.z -= 0.1f;
            death->transform().SetLocalPosition(at);
            engine::Destroy(death, 4.0);
        }
        if (face) face->Status(CardView::CardStatus::dead);
    });
    co_yield WaitForTween(group);
}
