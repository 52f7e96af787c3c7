# The filter popup and the icons of its show, trait and skill toggles.
list(APPEND FOLDER_SOURCES CardFilterPopup.cpp CardFilterPopupTemplate.cpp FilterButton.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
