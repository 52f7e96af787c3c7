# The results of auto-battle batches and the battle history popups in the running client.
list(APPEND FOLDER_SOURCES BattleHistoryClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
