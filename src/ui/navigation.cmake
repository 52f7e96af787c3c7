# The navigator's deep links and the slots through which it reaches higher managers.
list(APPEND FOLDER_SOURCES ScreenLinks.cpp StoreNavigationData.cpp)
