# The sale item popup of a single store item.
list(APPEND FOLDER_SOURCES SaleItemPopup.cpp)
