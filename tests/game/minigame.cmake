# The minigame in the running client: the offer from the map, the shuffle screen, the claim.
list(APPEND FOLDER_SOURCES MinigameClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
