list(APPEND FOLDER_SOURCES SiegeScreenClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
