list(APPEND FOLDER_SOURCES LTEManager.cpp MinigameManager.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_state quobbly_responses quobbly_records quobbly_net quobbly_core
 quobbly_engine)
