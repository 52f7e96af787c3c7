/*
 * Holds two process-wide functions, one that opens the rankings popup and one that builds a
 * member's row, and forwards calls to them. SetOpener has to run before Open, and SetRowMaker
 * before MakeRow; until then the call logs an error and returns null. Setting a function again
 * replaces the earlier one.
 */
#include "guild/GuildMatchRankings.h"

#include <utility>

#include "core/SLog.h"

namespace GuildMatchRankings {
namespace {
// A local static is built on first use, so a setter that runs during static initialisation still
// finds it ready.
Opener& Current() {
    static Opener opener;
    return opener;
}
RowMaker& CurrentRowMaker() {
    static RowMaker maker;
    return maker;
}
}  // namespace

void SetOpener(Opener opener) {
    Current() = std::move(opener);
}

Popup* Open(std::shared_ptr<const ServiceEventData> eventData, bool opponent, engine::GameObject* sourceTab,
            GuildMatchType matchType) {
    if (!Current()) {
        SLog::Manager::Error("GuildMatchRankings | no opener installed");
        return nullptr;
    }
    return Current()(std::move(eventData), opponent, sourceTab, matchType);
}

void SetRowMaker(RowMaker maker) {
    CurrentRowMaker() = std::move(maker);
}

engine::GameObject* MakeRow(engine::GameObject& parent, const MemberRow& row) {
    if (!CurrentRowMaker()) {
        SLog::Manager::Error("GuildMatchRankings | no row maker installed");
        return nullptr;
    }
    return CurrentRowMaker()(parent, row);
}

}  // namespace GuildMatchRankings
