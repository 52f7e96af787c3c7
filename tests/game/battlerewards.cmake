# The battle reward popups' tiles and buttons as the running client lays them out.
list(APPEND FOLDER_SOURCES BattleRewardLayoutClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
