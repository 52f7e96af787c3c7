# Held presses and the drag item.
list(APPEND FOLDER_SOURCES UiDragTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
