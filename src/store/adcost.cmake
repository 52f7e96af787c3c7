# The ad-watch cost line of the store's ad items.
list(APPEND FOLDER_SOURCES AdWatchCostView.cpp)
