# The ad boost popups: the watch-ads popup's levels and the loot booster.
list(APPEND FOLDER_SOURCES AdBoostViews.cpp LootBoosterPopup.cpp AdBoostButtons.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_assets)
