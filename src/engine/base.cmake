list(APPEND FOLDER_SOURCES Log.cpp CrashReports.cpp Paths.cpp)
list(APPEND FOLDER_LIBS Threads::Threads)
