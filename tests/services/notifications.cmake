list(APPEND FOLDER_SOURCES NotificationManagerTest.cpp)
