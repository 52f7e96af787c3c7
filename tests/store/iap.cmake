list(APPEND FOLDER_SOURCES IapManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_store quobbly_platform)
