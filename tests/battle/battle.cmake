list(APPEND FOLDER_SOURCES CombatManagerTest.cpp BoardLoopTest.cpp BoardStartTest.cpp BoardHandTest.cpp
     BoardDealTest.cpp)
# The card play presentation.
list(APPEND FOLDER_SOURCES BoardPlayTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_campaign)
