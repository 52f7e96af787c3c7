# The ad crate popup offered after a batch of auto-battles.
list(APPEND FOLDER_SOURCES AdCratePopupTest.cpp)
