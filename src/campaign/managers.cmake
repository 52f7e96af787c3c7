list(APPEND FOLDER_SOURCES AchievementManager.cpp MissionManager.cpp ChallengeManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
