# The profile popup's views from the folders above it.
list(APPEND FOLDER_SOURCES PlayerProfilePopupSources.cpp)
