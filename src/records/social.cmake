# Store catalogue, arena ladder and opponents, guilds and guild wars, speech, events, event
# reward tiers and challenges.
list(APPEND FOLDER_SOURCES
 IGuildIconCatalog.cpp
 ServiceStoreItemData.cpp
 ServicePVPLevelData.cpp PvpRankData.cpp ServiceSFCRankData.cpp ServiceOpponentData.cpp
 ServiceGuildData.cpp ServiceGuildIconData.cpp ServiceGuildInviteData.cpp ServiceGuildActivityData.cpp
 ServiceGuildWarData.cpp
 ServiceEventRewardData.cpp ServiceChallengeData.cpp ServiceEventData.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
