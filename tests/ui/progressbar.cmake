list(APPEND FOLDER_SOURCES UIProgressBarTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
