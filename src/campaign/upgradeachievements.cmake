# Card upgrade and fusion achievements.
list(APPEND FOLDER_SOURCES AchievementManagerUpgrades.cpp)
