# The campaign map screen: its scene and controller, and what it does after a battle.
list(APPEND FOLDER_SOURCES MapScene.cpp MapSceneController.cpp MapScenePostBattle.cpp)
