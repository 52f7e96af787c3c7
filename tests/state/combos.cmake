list(APPEND FOLDER_SOURCES ComboRecipeTest.cpp ComboResearchTest.cpp ComboMasteryTest.cpp ComboGridTest.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_fixture)
