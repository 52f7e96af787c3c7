# The rumble screen: visits, refreshes, the rankings popup, the fight, the defense deck, explosions.
list(APPEND FOLDER_SOURCES RumbleClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_guildwar quobbly_fixture)
