list(APPEND FOLDER_SOURCES RegistryTable.cpp MissionDetails.cpp)
list(APPEND FOLDER_LIBS quobbly_session quobbly_services quobbly_tutorial quobbly_store quobbly_heroes quobbly_events quobbly_guild
     quobbly_arena quobbly_collection quobbly_campaign quobbly_battle quobbly_rewards quobbly_cardviews quobbly_ui
     quobbly_assets quobbly_state quobbly_records quobbly_net quobbly_core quobbly_platform quobbly_engine)
