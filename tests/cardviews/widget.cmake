list(APPEND FOLDER_SOURCES CardViewTest.cpp CardViewStatesTest.cpp CardViewCombatTest.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_game quobbly_fixture)
