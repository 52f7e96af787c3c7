list(APPEND FOLDER_SOURCES UpgradeCardPopupTest.cpp UpgradeSequenceTest.cpp)
