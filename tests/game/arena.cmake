list(APPEND FOLDER_SOURCES ArenaClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
