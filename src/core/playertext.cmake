# Text other players chose, made safe to show.
list(APPEND FOLDER_SOURCES PlayerText.cpp)
