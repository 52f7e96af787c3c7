# Rewarded ads in the running client: the consent wait, the ad-watch item, the boost ad and the house ad.
list(APPEND FOLDER_SOURCES AdsClientTest.cpp)
