# The player profile: its template, the rankings tab's row and the slot for the views above.
list(APPEND FOLDER_SOURCES PlayerProfilePopupTemplate.cpp LeaderboardEventRankingView.cpp)
