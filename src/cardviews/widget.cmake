# The card widget: its stats, battle statuses, states, foil dressing and object templates.
list(APPEND FOLDER_SOURCES CardStats.cpp CombatStatusTable.cpp CardView.cpp CardViewDisplays.cpp CardViewStates.cpp
 CardViewCombat.cpp FoilEffect.cpp CardTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_net quobbly_core quobbly_engine)
