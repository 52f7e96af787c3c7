# The toolkit's press feedback of buttons.
list(APPEND FOLDER_SOURCES UiPressFeedback.cpp)
