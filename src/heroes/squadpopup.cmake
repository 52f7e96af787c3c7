# The hero-squad bonus popup of a battle.
list(APPEND FOLDER_SOURCES HeroSquadBattlePopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
