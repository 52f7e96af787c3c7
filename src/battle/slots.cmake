# Where the board's cards sit and the plays that do not land.
list(APPEND FOLDER_SOURCES BoardSceneControllerSlots.cpp BoardViewTakeBack.cpp)
