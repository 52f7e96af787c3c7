# Calls made once after a delay.
list(APPEND FOLDER_SOURCES Invoke.cpp)
