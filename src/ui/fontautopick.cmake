# The label font chosen by what the fonts can draw.
list(APPEND FOLDER_SOURCES FontAutopick.cpp)
