# The card details popup and the card strip in the running client.
list(APPEND FOLDER_SOURCES CardScrollerClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
