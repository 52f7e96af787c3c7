# The deck screen: opening, moves between the lists, refusals and the leave sequence.
list(APPEND FOLDER_SOURCES DeckScreenClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
