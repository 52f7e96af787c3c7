list(APPEND FOLDER_SOURCES LocalNotificationService.cpp PerformanceUtility.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
