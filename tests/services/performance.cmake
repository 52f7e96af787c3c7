list(APPEND FOLDER_SOURCES PerformanceManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_services)
