# The incomplete-deck warning that battle starts check first.
list(APPEND FOLDER_SOURCES IncompleteDeckPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state)
