# The card details popup in the running client.
list(APPEND FOLDER_SOURCES CardInfoPopupClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
