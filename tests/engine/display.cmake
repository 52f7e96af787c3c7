list(APPEND FOLDER_SOURCES TextLayoutTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
