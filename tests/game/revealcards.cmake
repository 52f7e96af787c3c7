# The card reveal popup in the running client, and the effects utility left out of the registry.
list(APPEND FOLDER_SOURCES RevealCardsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
