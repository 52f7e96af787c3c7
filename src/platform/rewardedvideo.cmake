# The rewarded-video ad service and its recording stand-in.
list(APPEND FOLDER_SOURCES RewardedVideo.cpp RecordingRewardedVideo.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
