list(APPEND FOLDER_SOURCES TweenBezierTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
