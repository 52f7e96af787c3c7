/*
 * Decides whether a challenge's fight may start and tells the player what prevents it. CanStart
 * checks the time window, then the leader, then the energy, and stops at the first obstacle, so
 * the player sees one message or popup at a time. Its answer is immediate: it does not wait for a
 * popup to be closed or for a refill to be bought, so the caller has to ask again afterwards.
 */
#include "events/ChallengeFightChecks.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "events/EventRequirementPopup.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;

namespace challengefight {

namespace {

// Replaces the first {x} only; a translation without the placeholder comes back unchanged.
std::string WithValue(std::string text, const std::string& value) {
    if (const auto at = text.find("{x}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0, 600, 208);
}

}  // namespace

// Challenge data is required, and an event without it is refused silently. Both ends of the time
// window still count as open, since only a time before StartTime or after EndTime is refused.
bool CanStart(const ServiceEventData& e, const std::string& navigationSource) {
    if (!e.ChallengeData) return false;
    const ServiceChallengeData& challenge = *e.ChallengeData;
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    if (now < e.StartTime) {
        Message(LocalizationUtil::LocalizeMessage("Challenge starts soon!"));
        return false;
    }
    if (now > e.EndTime) {
        Message(LocalizationUtil::LocalizeMessage("Challenge has ended."));
        return false;
    }
    // The leader requirements: with both set, either one is enough.
    if (e.HeroRequirement != 0 || e.HeroIPRequirement != 0) {
        const DeckManager* decks = Managers::Deck();
        const auto leader = decks ? decks->CurrentDeckCommander() : nullptr;
        // A deck without a leader, or a leader without a base card, gives null here and simply
        // fails the requirement that needs it.
        const auto card = leader ? leader->BaseCard() : nullptr;
        const bool heroMet = e.HeroRequirement != 0 && leader && leader->CardID == e.HeroRequirement;
        const bool showMet = e.HeroIPRequirement != 0 && card && card->IP == e.HeroIPRequirement;
        const bool both = e.HeroRequirement != 0 && e.HeroIPRequirement != 0;
        // Suppose the event asks for hero 7 or IP 3 and the leader is card 9 of IP 3: heroMet is
        // false and showMet is true, which is enough. With a single requirement only its own
        // result counts.
        const bool met = both ? heroMet || showMet : e.HeroRequirement != 0 ? heroMet : showMet;
        if (!met) {
            const CardManager* cards = Managers::Card();
            std::string text;
            int restriction = 0;
            bool ipRestriction = false;
            // When both requirements are set and neither is met, the hero is the one named. The
            // else branch is therefore reached only when the IP is the sole requirement.
            if (e.HeroRequirement != 0 && !heroMet) {
                const auto required = cards ? cards->GetCardByID(e.HeroRequirement) : nullptr;
                text = WithValue(LocalizationUtil::LocalizeMessage("You must set your hero to {x} for this challenge!",
                                                                 "Hero Req Message"),
                                 required ? required->Name() : std::string());
                restriction = e.HeroRequirement;
            } else {
                const auto* ip = cards ? cards->GetUnitIPByID(e.HeroIPRequirement) : nullptr;
                text = WithValue(
                    LocalizationUtil::LocalizeMessage("You must use a {x} hero for this challenge!", "Hero IP Req Message"),
                    ip && ip->Name ? *ip->Name : std::string());
                restriction = e.HeroIPRequirement;
                // Tells the popup that `restriction` holds an IP id and not a card id.
                ipRestriction = true;
            }
            PopupManager* popups = Managers::Popup();
            if (auto* popup = popups ? popups->Load<EventRequirementPopup>() : nullptr) {
                popup->Init(text, restriction, ipRestriction);
                popup->Show();
            }
            // Refuses even if the popup could not be loaded.
            return false;
        }
    }
    if (challenge.Energy < challenge.BattleEnergyCost) {
        // A refill cost of 0 or less means there is nothing to sell, so the player is told to
        // wait.
        if (challenge.EnergyRefillCost <= 0) {
            Message(WithValue(LocalizationUtil::LocalizeMessage("Wait for {x} to refill!", "Challenge Wait Message"),
                              challenge.EnergyName));
            return false;
        }
        PopupManager* popups = Managers::Popup();
        if (auto* recharge = popups ? popups->Load<RechargePopup>() : nullptr) {
            // Copied because the callback can run after the event reference has ended; the store
            // is likewise looked up only at that moment.
            const int challengeID = challenge.ChallengeID;
            recharge->Init(challenge.EnergyName, challenge.EnergyName, challenge.EnergyRefillCost,
                           StoreNavigationData(navigationSource, "", -1), [challengeID] {
                               if (StoreManager* store = Managers::Store()) store->RechargeChallengeEnergy(challengeID);
                           });
            recharge->Show();
        }
        return false;
    }
    return true;
}

}  // namespace challengefight
