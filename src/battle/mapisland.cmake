# The campaign island's nodes, terrain, locked look and unlock, and the map background.
list(APPEND FOLDER_SOURCES MapCampaignViewUnlock.cpp)
