# The combo grid and the way of the combo manager to them.
list(APPEND FOLDER_SOURCES ComboGridPopup.cpp ComboPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
