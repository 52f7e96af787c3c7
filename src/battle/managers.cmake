list(APPEND FOLDER_SOURCES CombatManager.cpp ResumeBattlePopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine)
