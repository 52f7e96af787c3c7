/*
 * Builds up to two printable lines from the hero training manager, the squad first and the running
 * training second. Without a manager the list comes back empty; otherwise both lines are there,
 * and "none" stands for an empty squad or no task. Both name a hero through the same helper, which
 * still gives the id when the card catalogue has no such card.
 */
#include "app/HeroesReport.h"

#include "core/Managers.h"
#include "heroes/HeroTrainingManager.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceUserTaskData.h"

namespace {

std::string Leader(int cardID) {
    const auto card = CardCatalog::GetCardByID(cardID);
    return std::to_string(cardID) + (card ? " " + card->Name() : std::string(" (not in the catalogue)"));
}

}  // namespace

std::vector<std::string> HeroesReport::Lines() {
    std::vector<std::string> lines;
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    if (!heroes) return lines;
    std::string squad = "hero squad: ";
    // The squad list may be null as well as empty; both read as "none", and the lock state is
    // still appended.
    if (!heroes->Heroes() || heroes->Heroes()->empty()) {
        squad += "none";
    } else {
        bool first = true;
        for (const auto& hero : *heroes->Heroes()) {
            if (!first) squad += ", ";
            first = false;
            squad += Leader(hero->CardID) + " (level " + std::to_string(hero->Level) + ", training level " +
                     std::to_string(hero->TrainingLevel) + ")";
        }
        squad += "; " + std::to_string(heroes->PlayerBoostTotals().size()) + " squad bonuses";
    }
    squad += std::string(heroes->IsSquadUnlocked() ? ", unlocked" : ", locked");
    lines.push_back(std::move(squad));
    const auto tasks = heroes->GetCurrentTrainingTasks();
    if (tasks.empty()) {
        lines.push_back("hero training: none");
    } else {
        // Every screen shows the first training task only.
        const ServiceUserTaskData& task = *tasks.front();
        const ServiceDeckCommanderData* hero = heroes->GetCommander(task.TaskID1);
        std::string line = "hero training: " + Leader(task.TaskID1);
        // The target is one above the level held now: training level 3 prints "to training level
        // 4". A hero the manager does not find leaves this part out.
        if (hero) line += " to training level " + std::to_string(hero->TrainingLevel + 1);
        line += ", task " + std::to_string(task.Index) + ", from " + std::to_string(task.StartTime) + " to " +
                std::to_string(task.EndTime);
        lines.push_back(std::move(line));
    }
    return lines;
}
