list(APPEND FOLDER_SOURCES ShopSliderPopupTest.cpp BundleChoicePopupTest.cpp)
