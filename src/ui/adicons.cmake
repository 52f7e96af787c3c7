# The watch-ads icon of the ad entry points.
list(APPEND FOLDER_SOURCES home/WatchAdsIcon.cpp)
