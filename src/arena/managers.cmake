list(APPEND FOLDER_SOURCES ArenaManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
