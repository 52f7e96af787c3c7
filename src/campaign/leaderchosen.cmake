# The leader-choice achievement, reported by the new player's tutorial.
list(APPEND FOLDER_SOURCES LeaderChosenAchievement.cpp)
