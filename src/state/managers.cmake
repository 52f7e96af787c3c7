list(APPEND FOLDER_SOURCES PlayerManager.cpp ComboManager.cpp ItemManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
