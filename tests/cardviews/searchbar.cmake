list(APPEND FOLDER_SOURCES CardScrollerSearchBarViewTest.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews)
