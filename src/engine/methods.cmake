# Methods called by name with typed arguments.
list(APPEND FOLDER_SOURCES MethodTable.cpp)
