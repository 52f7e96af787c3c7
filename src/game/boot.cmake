list(APPEND FOLDER_SOURCES Startup.cpp TestSceneController.cpp)
