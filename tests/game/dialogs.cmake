list(APPEND FOLDER_SOURCES SystemDialogsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
