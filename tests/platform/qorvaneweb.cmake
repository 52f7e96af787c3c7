# The web-portal bridge against a page stand-in.
list(APPEND FOLDER_SOURCES QorvaneWebTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
