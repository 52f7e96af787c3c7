list(APPEND FOLDER_SOURCES CampaignManagersTest.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
