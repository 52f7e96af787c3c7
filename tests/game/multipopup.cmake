# A multi auto-battle in the running client against the fixture server.
list(APPEND FOLDER_SOURCES MultiAutoBattleClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
