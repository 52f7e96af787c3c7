list(APPEND FOLDER_SOURCES QorvaneAPITest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
