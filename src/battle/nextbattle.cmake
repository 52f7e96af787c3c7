# The next-battle rule and the progress reports of the results, with their neighbours' slots.
list(APPEND FOLDER_SOURCES RewardPopupNormalBattleNext.cpp BattleResultsPopupProgress.cpp)
