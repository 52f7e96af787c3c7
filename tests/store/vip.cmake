# The VIP rank bars and rank popup.
list(APPEND FOLDER_SOURCES VIPTest.cpp)
list(APPEND FOLDER_SOURCES ShopItemViewVariantsTest.cpp)
