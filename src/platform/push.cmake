list(APPEND FOLDER_SOURCES PushCrashServices.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
