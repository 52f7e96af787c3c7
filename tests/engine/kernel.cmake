list(APPEND FOLDER_SOURCES ObjectsTest.cpp RoutineTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
