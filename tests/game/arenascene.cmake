# The arena screen: arrival, the fight and back, the start-up popup, stamina, practice, the refresh,
# the win streak and the season check.
list(APPEND FOLDER_SOURCES ArenaSceneClientTest.cpp ArenaLeagueClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
