list(APPEND FOLDER_SOURCES ComboManager.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
