list(APPEND FOLDER_SOURCES ProjectionTest.cpp RenderTest.cpp TexturePixelsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine PNG::PNG JPEG::JPEG PkgConfig::PANGOCAIRO)
