# The items popup and the inventory button.
list(APPEND FOLDER_SOURCES ItemsPopupTest.cpp)
