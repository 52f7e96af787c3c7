list(APPEND FOLDER_SOURCES CombatManagerTest.cpp BoardLoopTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
