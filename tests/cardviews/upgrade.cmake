list(APPEND FOLDER_SOURCES UpgradeCardPopupTest.cpp)
