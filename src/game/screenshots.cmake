# Pictures of each scene and popup, when the executable is asked for them.
list(APPEND FOLDER_SOURCES Screenshots.cpp)
