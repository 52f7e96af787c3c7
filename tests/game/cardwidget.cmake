# The card widget in the running client.
list(APPEND FOLDER_SOURCES CardWidgetClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
