# The pool list of cards and items an offer can give, and its item tile.
list(APPEND FOLDER_SOURCES CardListPopup.cpp StepBoxItemView.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_assets quobbly_core quobbly_engine)
