# Multi auto-battles: one source battled many times in batches from a popup with a slider.
list(APPEND FOLDER_SOURCES MultiAutoBattlePopup.cpp MultiAutoBattleVariants.cpp
 MultiAutoBattleTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_ui quobbly_responses quobbly_state quobbly_records quobbly_core
 quobbly_engine)
