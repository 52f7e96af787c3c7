list(APPEND FOLDER_SOURCES DelayedServerMessageHandler.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine nlohmann_json::nlohmann_json)
