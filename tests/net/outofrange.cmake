list(APPEND FOLDER_SOURCES OutOfRangeReadsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_net)
