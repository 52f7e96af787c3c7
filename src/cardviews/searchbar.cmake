# The search bar over a card list.
list(APPEND FOLDER_SOURCES CardScrollerSearchBarView.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
