list(APPEND FOLDER_SOURCES NarrowTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
