list(APPEND FOLDER_SOURCES AudioTest.cpp CameraTest.cpp SpriteToolkitTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
