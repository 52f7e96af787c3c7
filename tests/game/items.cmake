# The items popup and the inventory button in the running client.
list(APPEND FOLDER_SOURCES ItemsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
