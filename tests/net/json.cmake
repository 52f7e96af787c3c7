list(APPEND FOLDER_SOURCES JSONObjectTest.cpp JSONUtilsTest.cpp ServiceDataTest.cpp JsonConverterTest.cpp
  JSONFuzzTest.cpp JSONTreeScanTest.cpp JsonNodeReadTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net)
