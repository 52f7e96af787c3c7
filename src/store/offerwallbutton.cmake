# The home screen's offerwall button.
list(APPEND FOLDER_SOURCES OfferwallButton.cpp)
