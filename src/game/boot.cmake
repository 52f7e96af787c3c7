list(APPEND FOLDER_SOURCES ClientRoot.cpp Startup.cpp TestSceneController.cpp
  SpriteLoadingTestSceneController.cpp)
