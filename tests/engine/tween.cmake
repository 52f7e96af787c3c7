list(APPEND FOLDER_SOURCES TweenTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
