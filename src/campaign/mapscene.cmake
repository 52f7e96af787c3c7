# The campaign map screen: its scene and controller.
list(APPEND FOLDER_SOURCES MapScene.cpp MapSceneController.cpp)
