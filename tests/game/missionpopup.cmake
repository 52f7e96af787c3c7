# The mission popup on the map of the running client against the fixture server.
list(APPEND FOLDER_SOURCES MissionPopupClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
