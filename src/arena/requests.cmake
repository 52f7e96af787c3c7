# The arena's other requests: practice and guild battles, the opponent, the ranking and season rewards.
list(APPEND FOLDER_SOURCES ArenaManagerRequests.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_net)
