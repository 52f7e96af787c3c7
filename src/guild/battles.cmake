# Guild war and siege fights, also asked by the board for the next battle.
list(APPEND FOLDER_SOURCES GuildWarManagerBattles.cpp GuildSiegeManagerBattles.cpp GuildSiegeManagerRequests.cpp GuildWarManagerRequests.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_responses)
