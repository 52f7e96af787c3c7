# The touch-gesture recogniser and the on-screen keyboard.
list(APPEND FOLDER_SOURCES Gestures.cpp TouchScreenKeyboard.cpp)
