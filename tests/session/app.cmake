list(APPEND FOLDER_SOURCES AppManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_session quobbly_fixture)
