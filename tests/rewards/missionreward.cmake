# The mission reward strip and its tiles.
list(APPEND FOLDER_SOURCES MissionRewardTest.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_state)
