list(APPEND FOLDER_SOURCES TutorialManager.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_core quobbly_engine)
