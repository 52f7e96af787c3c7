list(APPEND FOLDER_SOURCES AnimationTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
