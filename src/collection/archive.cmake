# The collection archive.
list(APPEND FOLDER_SOURCES CardArchivePopup.cpp)
# The buy-back of recycled cards.
list(APPEND FOLDER_SOURCES RecoverRecycledCardPopup.cpp)
