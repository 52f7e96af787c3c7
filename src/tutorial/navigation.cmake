# The tutorial answers the screen navigator through its slots.
list(APPEND FOLDER_LIBS quobbly_ui)
