# The mission and quest managers in the running client.
list(APPEND FOLDER_SOURCES QuestManagerClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
list(APPEND FOLDER_SOURCES QuestToastClientTest.cpp)
list(APPEND FOLDER_SOURCES MapTracksClientTest.cpp)
list(APPEND FOLDER_SOURCES QuestMarkersLayoutClientTest.cpp)
