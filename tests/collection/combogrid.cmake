# The combo grid: its views, entries and their order, filter kinds, sorts, search and max toggle.
list(APPEND FOLDER_SOURCES ComboGridPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_collection quobbly_state quobbly_fixture)
