list(APPEND FOLDER_SOURCES HttpForm.cpp HttpTransfer.cpp HttpClient.cpp HttpRequest.cpp)
list(APPEND FOLDER_LIBS CURL::libcurl)
