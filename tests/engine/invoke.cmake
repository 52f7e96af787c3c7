list(APPEND FOLDER_SOURCES InvokeTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
