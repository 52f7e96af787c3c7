# The arena's league window and the player profile in the running client.
list(APPEND FOLDER_SOURCES LeagueClientTest.cpp ProfileClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
