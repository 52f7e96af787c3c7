# The deck editor's recycle tab in the running client.
list(APPEND FOLDER_SOURCES DeckRecycleClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
# The deck editor's lower tabs and tutorials in the running client.
list(APPEND FOLDER_SOURCES DeckTabsClientTest.cpp)
