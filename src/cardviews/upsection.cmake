# The card details popup's upgrade section, the craft popup, the fragment places popup and the
# received-card popup.
list(APPEND FOLDER_SOURCES CardInfoPopupUpgrade.cpp CardInfoPopupUpgradeTemplate.cpp CraftCardPopup.cpp
 CraftCardPopupTemplate.cpp UpgradeCardPopupPop.cpp
 CardReceivedPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_records quobbly_core quobbly_engine quobbly_assets)
