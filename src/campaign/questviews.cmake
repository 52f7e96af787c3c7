# The quest log's rows and the popup's built-in templates.
list(APPEND FOLDER_SOURCES QuestView.cpp QuestsPopupTemplate.cpp WatchAdsPopup.cpp QuestMarkers.cpp)
