# The hand when the hand moves to its place and when the server refuses a play.
list(APPEND FOLDER_SOURCES HandFaultsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
