# The store shows an item asked for by a deep link of the screen navigator.
list(APPEND FOLDER_LIBS quobbly_ui)
