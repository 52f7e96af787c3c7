list(APPEND FOLDER_SOURCES LTEManager.cpp MinigameManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
