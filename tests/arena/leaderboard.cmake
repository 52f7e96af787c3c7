# The leaderboard rows.
list(APPEND FOLDER_SOURCES LeaderboardRowsTest.cpp)
