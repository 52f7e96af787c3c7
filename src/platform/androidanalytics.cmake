# The publisher SDK's analytics on Android over its call wrapper (a recording stand-in here).
list(APPEND FOLDER_SOURCES AndroidCallWrapper.cpp AndroidAnalytics.cpp)
list(APPEND FOLDER_LIBS nlohmann_json::nlohmann_json)
