list(APPEND FOLDER_SOURCES LogTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
