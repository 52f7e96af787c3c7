# The mastery reward strip of a mission and its tiles.
list(APPEND FOLDER_SOURCES MissionReward.cpp MissionRewardList.cpp)
