# The card details popup with its combos tab, its upgrade and recipe popups; the rarity and leader
# popups of the battle.
list(APPEND FOLDER_SOURCES CardInfoPopup.cpp CardInfoPopupPage.cpp CardInfoPopupPop.cpp PopMotion.cpp CardInfoPopupCombos.cpp
 CardInfoPopupTemplate.cpp ComboRecipePopup.cpp UpgradeCardPopup.cpp CardRarityInfoPopup.cpp LeaderInfoPopup.cpp
 LeaderInfoPopupTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
