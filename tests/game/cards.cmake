list(APPEND FOLDER_SOURCES CardRoundTripTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
