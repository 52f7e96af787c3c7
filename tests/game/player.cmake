list(APPEND FOLDER_SOURCES PlayerStateStartupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
