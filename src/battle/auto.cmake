# Auto-battles: the button, the rows with their energy pools and batch runs, and the list.
list(APPEND FOLDER_SOURCES AutoBattleButton.cpp AutoBattleEntry.cpp AutoBattleEntryRun.cpp
 AutoBattleEntryTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_ui quobbly_responses quobbly_state quobbly_records quobbly_core
 quobbly_engine)
