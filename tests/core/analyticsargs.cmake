# The ordered analytics arguments.
list(APPEND FOLDER_SOURCES AnalyticsArgsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
