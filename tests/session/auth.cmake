list(APPEND FOLDER_SOURCES AuthenticationManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_session quobbly_fixture)
