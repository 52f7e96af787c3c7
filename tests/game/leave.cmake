# Leaving the battle in the running client: the next arena battle on a reloaded board and the way
# back to the map.
list(APPEND FOLDER_SOURCES BattleLeaveClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
