# What the home scene asks of the quest and mission managers, and their popups.
list(APPEND FOLDER_SOURCES MissionManagerHome.cpp CampaignPopups.cpp)
