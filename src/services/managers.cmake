list(APPEND FOLDER_SOURCES PerformanceManager.cpp NotificationManager.cpp AnalyticsManager.cpp PushCrashWrapper.cpp DebugController.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_ui quobbly_state quobbly_responses quobbly_net quobbly_core quobbly_platform
     quobbly_engine nlohmann_json::nlohmann_json)
