list(APPEND FOLDER_SOURCES DeckDisplayTest.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_game quobbly_fixture)
