# The quantity slider for using several of one item.
list(APPEND FOLDER_SOURCES SliderPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_core quobbly_engine)
