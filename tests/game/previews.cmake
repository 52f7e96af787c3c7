# The max-fusion preview and the card cycler in the running client.
list(APPEND FOLDER_SOURCES CardPreviewsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
