list(APPEND FOLDER_SOURCES TutorialManager.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_state quobbly_records quobbly_core quobbly_engine)
