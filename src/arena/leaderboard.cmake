# The leaderboard rows of the arena, event, guild war and siege rankings.
list(APPEND FOLDER_SOURCES LeaderboardEntryView.cpp LeaderboardTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_ui quobbly_guild quobbly_events quobbly_state quobbly_assets)
