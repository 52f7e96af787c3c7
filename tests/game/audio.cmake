list(APPEND FOLDER_SOURCES AudioStartupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
