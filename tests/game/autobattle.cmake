# Auto-battles in the running client: rows, batch runs against the fixture server, the button.
list(APPEND FOLDER_SOURCES AutoBattleClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
