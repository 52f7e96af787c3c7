# The slot through which the victory and defeat popups reach the events manager.
list(APPEND FOLDER_SOURCES ResultNeighbours.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
