list(APPEND FOLDER_SOURCES ObjectsTest.cpp DestroyOrderTest.cpp RoutineTest.cpp TaskTest.cpp SceneTest.cpp PlayerPrefsTest.cpp
  ServicesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
