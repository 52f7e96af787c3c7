# The campaign islands' missions.
list(APPEND FOLDER_SOURCES MapIslandMissions.cpp)
list(APPEND FOLDER_SOURCES ChapterViews.cpp)
list(APPEND FOLDER_SOURCES AdventureIslandPopup.cpp)
list(APPEND FOLDER_SOURCES CampaignTitleFrame.cpp)
list(APPEND FOLDER_SOURCES AdventureTabShortcutButton.cpp)
