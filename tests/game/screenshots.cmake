list(APPEND FOLDER_SOURCES ScreenshotsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
