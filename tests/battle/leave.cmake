# Leaving the battle: the screen and its parameters, the follow-up suggestion and the next battle.
list(APPEND FOLDER_SOURCES BoardLeaveTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_campaign)
