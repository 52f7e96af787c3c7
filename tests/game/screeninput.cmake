list(APPEND FOLDER_SOURCES ScreenInputStartupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
