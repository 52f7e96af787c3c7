# The mission manager's side of multi auto-battles.
list(APPEND FOLDER_SOURCES MissionMultiAutoBattleTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
