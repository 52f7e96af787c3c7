# The collection archive.
list(APPEND FOLDER_SOURCES CardArchivePopup.cpp)
