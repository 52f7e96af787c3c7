#pragma once
// A guild battle against a member, started from the guild lists: the arena's request behind a hook
// the composition root installs (the arena sits above the guild folder), and the member last
// challenged, which the guild popup scrolls back to.
#include <functional>
#include <optional>

class StartArenaBattleResponse;

namespace GuildBattles {

using Callback = std::function<void(StartArenaBattleResponse&)>;
// False, with nothing sent, when it cannot be sent.
using Starter = std::function<bool(int userId, Callback callback)>;

void Install(Starter starter);
bool Start(int userId, Callback callback);
// The member last challenged; taken by the guild popup when it shows.
std::optional<int>& LastGuildBattleUser();

}  // namespace GuildBattles
