# The home hub's views: the HUD bars, the side menu and the home buttons.
list(APPEND FOLDER_SOURCES HudTest.cpp HomeMenuTest.cpp HomeIslandTest.cpp)
list(APPEND FOLDER_SOURCES HomeSceneTest.cpp HomeNavigationTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_platform)
