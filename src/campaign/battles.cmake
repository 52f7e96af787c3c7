# The challenge battle's start, also asked by the board for the next battle, and the way to a
# quest that the battle's follow-up and its guide take.
list(APPEND FOLDER_SOURCES ChallengeManagerBattles.cpp AchievementManagerGoTo.cpp)
