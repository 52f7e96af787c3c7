list(APPEND FOLDER_SOURCES SLog.cpp ErrorReporting.cpp Messenger.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
