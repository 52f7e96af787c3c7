# The VIP pass offer, the VIP button and the VIP rank popup.
list(APPEND FOLDER_SOURCES VIPPassPopup.cpp VIPButton.cpp VIPRankPopup.cpp VIPTemplates.cpp StoreHomeViews.cpp)
list(APPEND FOLDER_SOURCES ShopItemViewVariants.cpp)
