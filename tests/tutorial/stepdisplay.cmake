list(APPEND FOLDER_SOURCES TutorialStepDisplayTest.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_ui quobbly_assets quobbly_state)
