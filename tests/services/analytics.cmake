list(APPEND FOLDER_SOURCES AnalyticsManagerTest.cpp DebugControllerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_fixture)
