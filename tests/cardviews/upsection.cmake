list(APPEND FOLDER_SOURCES CardInfoUpgradeSectionTest.cpp)
list(APPEND FOLDER_SOURCES CardReceivedPopupTest.cpp)
