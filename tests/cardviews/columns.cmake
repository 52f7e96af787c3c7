list(APPEND FOLDER_SOURCES RecycleCardScrollerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_game quobbly_fixture)
list(APPEND FOLDER_SOURCES CardFilterPopupTest.cpp)
list(APPEND FOLDER_SOURCES DeckViewsTest.cpp)
