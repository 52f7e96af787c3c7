list(APPEND FOLDER_SOURCES TutorialManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_state)
