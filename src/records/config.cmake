# Configuration, VIP, ad and boost, announcement, mission progress, quest and mega quest records.
list(APPEND FOLDER_SOURCES
 IPlayerState.cpp IAdEligibility.cpp 
 ServiceVIPRankTierData.cpp ServiceBoostRewardData.cpp ServiceDropBoostData.cpp
 ServiceAnnouncementData.cpp ServiceMissionRewardData.cpp ServiceMissionData.cpp
 ServiceAchievementData.cpp ServiceMegaQuestData.cpp ServiceFeatureLevelLockingData.cpp
 ServiceConfigData.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
