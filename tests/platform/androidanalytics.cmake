# The publisher analytics on Android over the recording call wrapper.
list(APPEND FOLDER_SOURCES AndroidAnalyticsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
