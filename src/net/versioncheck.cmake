# The initialization manager's version check, as the typed responses reach it.
list(APPEND FOLDER_SOURCES)
list(APPEND FOLDER_LIBS quobbly_engine)
