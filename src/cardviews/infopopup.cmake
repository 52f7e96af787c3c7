# The card details popup and its upgrade popup; the rarity and leader popups of the battle.
list(APPEND FOLDER_SOURCES CardInfoPopup.cpp UpgradeCardPopup.cpp CardRarityInfoPopup.cpp LeaderInfoPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_core quobbly_engine)
