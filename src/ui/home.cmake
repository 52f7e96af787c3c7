# The home hub's views: the HUD and its bars, the side menu and home buttons, islands and background.
list(APPEND FOLDER_SOURCES home/XPProgressBar.cpp home/PlayerHUD.cpp home/PvEBar.cpp home/HudCountdown.cpp
 home/HudTaps.cpp home/CurrencyBar.cpp home/HardCurrencyBar.cpp home/SoftCurrencyBar.cpp
 home/MetaCurrencyBar.cpp home/EnergyTimerView.cpp home/VIPRankBar.cpp home/VIPRankBarPlayer.cpp home/HudTemplates.cpp
 home/SlidingMenu.cpp home/LTEButton.cpp home/LimitedAdventureButton.cpp
 home/MysteryBoxButton.cpp home/SocialButton.cpp home/GuildButton.cpp RechargePopup.cpp
 home/HomeTemplates.cpp home/TemplateParts.cpp home/MainMenuIslandView.cpp home/MainMenuCharacter.cpp home/HomeScreenBackground.cpp
 PlayerProfilePopup.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_platform quobbly_engine)
