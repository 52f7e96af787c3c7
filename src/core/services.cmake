list(APPEND FOLDER_SOURCES SLog.cpp ErrorReporting.cpp Messenger.cpp VyxDebug.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
