list(APPEND FOLDER_SOURCES RestartTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
