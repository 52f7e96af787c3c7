# The home screen's scene, its controller and its ways to the features.
list(APPEND FOLDER_SOURCES home/HomeSceneController.cpp home/HomeSceneUnlocks.cpp
 home/HomeNavigation.cpp home/HomeScene.cpp home/EventIslandButton.cpp home/WatchAdsLootBoosterController.cpp OptionsPopup.cpp OptionsPopupTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_net quobbly_core quobbly_platform quobbly_engine)
