# The realtime chat service's client and the in-process service that stands in for it.
list(APPEND FOLDER_SOURCES ChatService.cpp)
