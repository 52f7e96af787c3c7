list(APPEND FOLDER_SOURCES CardInfoPopupTest.cpp CardInfoCombosTest.cpp LeaderInfoPopupTest.cpp)
