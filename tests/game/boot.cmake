list(APPEND FOLDER_SOURCES BootTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
