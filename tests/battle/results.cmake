# The victory and defeat popups with their rating tile and the arena level bar.
list(APPEND FOLDER_SOURCES ResultPopupsTest.cpp)
# The results flow and its reward popup.
list(APPEND FOLDER_SOURCES BattleResultsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_arena quobbly_events quobbly_guild)
