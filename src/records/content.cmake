# Store offer contents and reward tiles, step boxes and the black market, login bonus, mail, slot
# machine, event effect cards, sieges, minigames, campaign, mission and tutorial definitions.
list(APPEND FOLDER_SOURCES
 
 
 ServiceLoginBonusRewardData.cpp ServiceLoginBonusData.cpp ServiceMailData.cpp ServiceSlotMachineData.cpp
 EventEffectCards.cpp ServiceSiegeStatusData.cpp ServiceSiegeHistoryData.cpp
 ServiceMinigameDefinition.cpp ServiceShowMinigameData.cpp
 Campaign.cpp Mission.cpp TutorialStepData.cpp Tutorial.cpp
 ServiceBoxPoolData.cpp ServiceStoreItemCardData.cpp ServiceStoreItemGrantData.cpp ServiceStoreFeatureData.cpp
 ServiceStoreBundleItemData.cpp ServiceBlackMarketData.cpp StoreOfferContents.cpp StoreOfferContentsRewards.cpp
 StoreItemFields.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
