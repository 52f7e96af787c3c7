# An interrupted battle resumed from its snapshot in the running client, and the board's bundle
# preloading per turn.
list(APPEND FOLDER_SOURCES ResumeBattleClientTest.cpp BoardPreloadClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
