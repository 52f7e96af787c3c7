# The collection archive and the buy-back in the running client.
list(APPEND FOLDER_SOURCES CardArchiveClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
