list(APPEND FOLDER_SOURCES CampaignManagersTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
# The mission manager's replies, news, lookups and current campaigns.
list(APPEND FOLDER_SOURCES MissionNewsTest.cpp)
