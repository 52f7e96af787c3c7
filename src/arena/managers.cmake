list(APPEND FOLDER_SOURCES ArenaManager.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_net quobbly_core quobbly_engine)
