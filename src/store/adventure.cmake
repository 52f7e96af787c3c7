# The shop's Adventure tab: one offer per completed campaign.
list(APPEND FOLDER_SOURCES AdventureTab.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
