# The chance-pool list of cards an item can give.
list(APPEND FOLDER_SOURCES CardListPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_core quobbly_engine)
