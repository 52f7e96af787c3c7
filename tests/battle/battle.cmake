list(APPEND FOLDER_SOURCES CombatManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
