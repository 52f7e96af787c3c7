list(APPEND FOLDER_SOURCES ProjectionTest.cpp RenderTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine PNG::PNG JPEG::JPEG)
