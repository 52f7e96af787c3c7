list(APPEND FOLDER_SOURCES TextLayoutTest.cpp DisplayTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
