# The card strip.
list(APPEND FOLDER_SOURCES CardScrollerViewNewTest.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_game quobbly_fixture)
