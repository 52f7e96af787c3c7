list(APPEND FOLDER_SOURCES QorvaneAPITest.cpp PushCrashServicesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
