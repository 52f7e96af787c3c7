list(APPEND FOLDER_SOURCES ChatHistoryTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
