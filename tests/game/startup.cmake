list(APPEND FOLDER_SOURCES StartupInitReplyTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game)
