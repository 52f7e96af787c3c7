# The hand's place on the running client's board.
list(APPEND FOLDER_SOURCES HandPlaceClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
