list(APPEND FOLDER_SOURCES AnalyticsManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_fixture)
