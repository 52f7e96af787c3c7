list(APPEND FOLDER_SOURCES UiScrollbarTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
