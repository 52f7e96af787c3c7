list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
