# The card strip: a pool of card widgets over a scrolled, ordered card list.
list(APPEND FOLDER_SOURCES CardScrollerViewNew.cpp CardScrollerViewNewInput.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
