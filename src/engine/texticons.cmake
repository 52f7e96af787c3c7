# The text renderer's replaceable default for inline icons.
list(APPEND FOLDER_SOURCES TextIcons.cpp)
