list(APPEND FOLDER_SOURCES ComboItemStateTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_ui quobbly_fixture)
