# The home screen's badges in the running client.
list(APPEND FOLDER_SOURCES HomeBadgesClientTest.cpp)
