/*
 * Holds a single process-wide starter: Start hands the user id and callback to it, or logs an
 * error and returns false while none is installed.
 */
#include "guild/GuildBattles.h"

#include "core/SLog.h"

namespace GuildBattles {
namespace {

Starter& Installed() {
    static Starter starter;
    return starter;
}

}  // namespace

void Install(Starter starter) {
    Installed() = std::move(starter);
}

bool Start(int userId, Callback callback) {
    if (!Installed()) {
        SLog::Manager::Error("GuildBattles | no arena to start a guild battle");
        return false;
    }
    return Installed()(userId, std::move(callback));
}

std::optional<int>& LastGuildBattleUser() {
    static std::optional<int> user;
    return user;
}

}  // namespace GuildBattles
