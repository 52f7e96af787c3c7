# The HUD in the running client.
list(APPEND FOLDER_SOURCES HudClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
