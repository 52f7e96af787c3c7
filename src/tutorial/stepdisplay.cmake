# The step display: the overlay and its mask, highlights, arrows, message and the step's action.
list(APPEND FOLDER_SOURCES TutorialManagerStepDisplay.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets)
