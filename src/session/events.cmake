# The "update" the events manager asks for its refresh of the cycling challenges.
list(APPEND FOLDER_SOURCES InitializationManagerEvents.cpp)
