# Performance reports, local notifications and the in-game notification queue.
list(APPEND FOLDER_SOURCES PerformanceManagerData.cpp LocalNotification.cpp GameNotifications.cpp)
list(APPEND FOLDER_LIBS quobbly_store)
