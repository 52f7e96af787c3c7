# The next-battle rule and the progress reports of the results, with their neighbours' slots.
list(APPEND FOLDER_SOURCES BattleResultsNeighbours.cpp RewardPopupNormalBattleNext.cpp BattleResultsPopupProgress.cpp)
