# The store's offer popups in their own files: quantity sliders, bundle lists, choices, card pools, step boxes.
list(APPEND FOLDER_SOURCES ShopSliderPopup.cpp BundleChoicePopup.cpp CardpoolItemList.cpp CardpoolPopup.cpp SaleBundleListPopup.cpp
     SaleBundleListAlternativePopup.cpp SaleDoubleBundleListPopup.cpp StepBoxTiersPopup.cpp StepBoxPopup.cpp TieredIAPPopup.cpp)
