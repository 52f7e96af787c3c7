list(APPEND FOLDER_SOURCES CombatManagerTest.cpp BoardLoopTest.cpp BoardStartTest.cpp BoardHandTest.cpp
     BoardDealTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_campaign)
# Card actions, leader moments and the end-of-battle sweep.
list(APPEND FOLDER_SOURCES BoardActionsTest.cpp)
