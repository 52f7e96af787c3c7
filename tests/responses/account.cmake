list(APPEND FOLDER_SOURCES AccountMessagesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
