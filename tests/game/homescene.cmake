# The home screen in the running client: its start-up queue, islands and ways to the features.
list(APPEND FOLDER_SOURCES HomeSceneClientTest.cpp)
