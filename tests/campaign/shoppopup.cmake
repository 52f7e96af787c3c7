# The shop popup lives with the store.
list(APPEND FOLDER_LIBS quobbly_store)
