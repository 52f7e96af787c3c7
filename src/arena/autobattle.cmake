# The current arena opponent and auto-battles against it.
list(APPEND FOLDER_SOURCES ArenaManagerAutoBattle.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_responses)
