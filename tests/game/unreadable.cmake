list(APPEND FOLDER_SOURCES UnreadableReplyClientTest.cpp)
