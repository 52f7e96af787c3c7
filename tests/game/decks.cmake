# The deck rows and the deck editor button in the running client.
list(APPEND FOLDER_SOURCES DeckViewsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
