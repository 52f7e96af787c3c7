list(APPEND FOLDER_SOURCES LTEManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_events quobbly_battle)
