list(APPEND FOLDER_SOURCES WebBrowserTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform)
