list(APPEND FOLDER_SOURCES VersionCheckTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net)
