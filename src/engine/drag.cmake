# The drag item: an object that follows the finger.
list(APPEND FOLDER_SOURCES UiDragItem.cpp)
