list(APPEND FOLDER_SOURCES InitializationManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_session quobbly_fixture)
