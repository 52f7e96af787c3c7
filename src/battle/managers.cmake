list(APPEND FOLDER_SOURCES CombatManager.cpp ResumeBattlePopup.cpp)
list(APPEND FOLDER_SOURCES BoardView.cpp BoardSceneController.cpp BoardSceneControllerPhases.cpp
 BoardSceneControllerPlay.cpp CombatScreen.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_responses quobbly_records quobbly_net quobbly_core
 quobbly_engine)
