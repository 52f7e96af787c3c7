#include "guild/GuildMatchRankings.h"

#include <utility>

#include "core/SLog.h"

namespace GuildMatchRankings {
namespace {
Opener& Current() {
    static Opener opener;
    return opener;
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

}  // namespace GuildMatchRankings
