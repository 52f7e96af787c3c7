list(APPEND FOLDER_SOURCES ItemManager.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
