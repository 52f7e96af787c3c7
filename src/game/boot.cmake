list(APPEND FOLDER_SOURCES ClientRoot.cpp Startup.cpp TestSceneController.cpp
  SpriteLoadingTestSceneController.cpp)
list(APPEND FOLDER_SOURCES ScreenSetup.cpp)
