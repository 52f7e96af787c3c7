# The shop popup: its tabs, the scrolling list of store item tiles and the tile itself.
list(APPEND FOLDER_SOURCES ShopPopup.cpp ShopPopupTemplate.cpp BaseShopTab.cpp ScrollingShopTab.cpp ShopItemView.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial quobbly_ui quobbly_state)
