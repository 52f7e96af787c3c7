# The battle's buttons, its popups and the tutorial's verbs on the board.
list(APPEND FOLDER_SOURCES BoardSceneControllerControls.cpp BattlePopups.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui)
