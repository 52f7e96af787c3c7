# The results of auto-battle batches, the battle history popups and their rows.
list(APPEND FOLDER_SOURCES AutoBattleResultsTest.cpp HistoryPopupsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_arena quobbly_events quobbly_guild)
