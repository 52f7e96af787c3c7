#include "rewards/EventReward.h"

#include <cstddef>
#include <utility>

#include "core/SLog.h"
#include "engine/GameObject.h"

namespace {

struct Part {
    const char* icon = "";
    std::string text;
};

template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

bool Describe(const ServiceEventRewardData& r, EventRewardType kind, int index, Part& part) {
    const auto plus = [](int n) { return "+" + std::to_string(n); };
    switch (kind) {
        case EventRewardType::Card:
        case EventRewardType::Foil: {
            const auto& list = kind == EventRewardType::Card ? r.Cards : r.Foils;
            if (!Holds(list, index) || !list[index]) return false;
            const ServiceRewardUnitData& unit = *list[index];
            part.icon = kind == EventRewardType::Card ? "reward_card" : "reward_foil";
            part.text = std::string(kind == EventRewardType::Card ? "Card " : "Foil card ") +
                        (unit.IsRandom ? std::string("random") : std::to_string(unit.ID)) + " level " +
                        std::to_string(unit.Level);
            if (unit.Amount > 1) part.text += " x" + std::to_string(unit.Amount);
            return true;
        }
        case EventRewardType::Pack:
            if (!Holds(r.Packs, index)) return false;
            part.icon = "reward_pack";
            part.text = "Pack " + std::to_string(r.Packs[index].ItemID) + " x" +
                        std::to_string(r.Packs[index].Number);
            return true;
        case EventRewardType::Item:
            if (!Holds(r.Items, index)) return false;
            part.icon = "reward_item";
            part.text = "Item " + std::to_string(r.Items[index].ItemID) + " x" +
                        std::to_string(r.Items[index].Number);
            return true;
        case EventRewardType::Salvage:
            part = {"reward_salvage", "Salvage " + plus(r.SalvagePoints)};
            return true;
        case EventRewardType::Coins:
            part = {"reward_coins", "Coins " + plus(r.SoftCurrency)};
            return true;
        case EventRewardType::Gems:
            part = {"reward_gems", "Gems " + plus(r.HardCurrency)};
            return true;
        case EventRewardType::LeaderToken:
            part = {"reward_leader_token",
                    "Leader tokens " +
                        (r.LeaderTokenID < 0 ? std::string("random") : std::to_string(r.LeaderTokenID)) +
                        " " + plus(r.LeaderXP)};
            return true;
        case EventRewardType::XP:
            part = {"reward_xp", "XP"};
            return true;
        case EventRewardType::MythicFragment:
            part = {"reward_mythic_fragment", "Mythic fragments " + std::to_string(r.MythicFragmentID) + " " +
                                                  plus(r.MythicFragmentQuantity)};
            return true;
    }
    return false;
}

}  // namespace

void EventReward::init(std::shared_ptr<const ServiceEventRewardData> reward, EventRewardType kind,
                       int index) {
    model_ = std::move(reward);
    kind_ = kind;
    index_ = index;
    Part part;
    if (!model_ || !Describe(*model_, kind, index, part)) {
        SLog::Data::Error("EventReward | init | no part {0} at index {1}", static_cast<int>(kind), index);
        part = {};
    }
    description_ = part.text;
    if (Icon) {
        Icon->SetSpriteName(part.icon);
        Icon->gameObject().SetActive(*part.icon != '\0');
    }
    if (Text) Text->SetText(description_);
}
