list(APPEND FOLDER_SOURCES WebBrowser.cpp RecordingWebBrowser.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
