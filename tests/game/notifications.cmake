list(APPEND FOLDER_SOURCES NotificationsClientTest.cpp)
