list(APPEND FOLDER_SOURCES GameServices.cpp RecordingGameServices.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
