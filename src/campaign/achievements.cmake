# The player's completed campaigns and the platform achievements a won battle reports.
list(APPEND FOLDER_SOURCES MissionManagerCampaigns.cpp AchievementManagerPlatform.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
