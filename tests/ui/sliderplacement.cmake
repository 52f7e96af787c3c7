# A slider placed away from the origin keeps its handle between its markers.
list(APPEND FOLDER_SOURCES SliderPlacementTest.cpp)
