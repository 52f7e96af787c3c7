# The mission manager's side of auto-battles.
list(APPEND FOLDER_SOURCES MissionAutoBattleTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
