# The player's arena standing and the top league's ranks, for views below the arena folder.
list(APPEND FOLDER_SOURCES)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
