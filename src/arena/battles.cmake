# The arena's current opponent and the fight against it, also asked by the board for the next battle.
list(APPEND FOLDER_SOURCES ArenaManagerBattles.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_responses)
