# Performance reports and local notifications: their sources above the services folder.
list(APPEND FOLDER_SOURCES NotificationSources.cpp)
