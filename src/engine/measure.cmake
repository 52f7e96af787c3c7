# Line widths of a label and a layout's corner bounds, for titles that fit themselves.
list(APPEND FOLDER_SOURCES TextMeasure.cpp)
