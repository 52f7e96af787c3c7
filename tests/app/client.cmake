list(APPEND FOLDER_SOURCES AppOptionsTest.cpp ServerSetupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_app)
