list(APPEND FOLDER_SOURCES AudioTest.cpp CameraTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
