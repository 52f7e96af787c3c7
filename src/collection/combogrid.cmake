# The combo grid and the way of the combo manager to it.
list(APPEND FOLDER_SOURCES ComboGridPopup.cpp ComboPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine)
