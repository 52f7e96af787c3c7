# Player, deck, battle, reward, item and link records.
list(APPEND FOLDER_SOURCES
 IPlayerIdentity.cpp 
 ServiceUserData.cpp ServiceUserTaskData.cpp ServiceUserItemData.cpp ServiceUserDeckTypeData.cpp
 ServiceRewardData.cpp ServiceRewardChoiceData.cpp ServiceStarterPackData.cpp
 ServiceDeckData.cpp ServiceDeckCommanderData.cpp
 ServiceHeroTrainingData.cpp ServiceCommanderUnlockData.cpp
 ServiceDeepLinkData.cpp ServicePostBattleGuideData.cpp ServiceCallToActionData.cpp
 ServiceItemData.cpp ServiceCombatData.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
