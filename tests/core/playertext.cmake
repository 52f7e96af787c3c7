list(APPEND FOLDER_SOURCES PlayerTextTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
