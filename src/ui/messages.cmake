# The player manager's way to the message popup.
list(APPEND FOLDER_SOURCES UserMessages.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_core quobbly_engine)
