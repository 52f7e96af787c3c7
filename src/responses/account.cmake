list(APPEND FOLDER_SOURCES AccountMessages.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
