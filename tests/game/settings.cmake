# The settings popup in the running client.
list(APPEND FOLDER_SOURCES SettingsClientTest.cpp)
