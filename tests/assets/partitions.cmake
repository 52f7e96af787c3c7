list(APPEND FOLDER_SOURCES PartitionsManagerTest.cpp PartitionsSweepTest.cpp SplashScreenTest.cpp)
list(APPEND FOLDER_LIBS quobbly_assets)
