# Store offer contents and reward tiles, calendars, mail, slot machine, event effect cards,
# sieges, minigames, campaigns and tutorials.
list(APPEND FOLDER_SOURCES
  CalendarMailSlotTest.cpp StoreContentsTest.cpp StoreRewardListTest.cpp EventEffectCardsTest.cpp
  SiegeMinigameTest.cpp CampaignTutorialTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
