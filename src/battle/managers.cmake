list(APPEND FOLDER_SOURCES CombatManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
