# The card filter: what a card list shows and how its cards are sorted.
list(APPEND FOLDER_SOURCES CardFilter.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
