list(APPEND FOLDER_SOURCES PerformanceManager.cpp NotificationManager.cpp AnalyticsManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
