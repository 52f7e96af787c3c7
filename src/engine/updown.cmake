# The toolkit's button with up and down state objects, and the touch box that gates a widget's taps.
list(APPEND FOLDER_SOURCES UiUpDownButton.cpp UiTouchBox.cpp)
