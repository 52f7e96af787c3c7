list(APPEND FOLDER_SOURCES TransportTest.cpp TransportFailureTest.cpp DataCacheTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_fixture)
