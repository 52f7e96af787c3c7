# Card, battle-turn and combo records, and the catalogue definitions.
list(APPEND FOLDER_SOURCES
 ICardCatalog.cpp IPlayerConfig.cpp
 SpriteData.cpp ServiceAnimatedPrefabData.cpp ServiceSkillData.cpp
 Card.cpp SkillType.cpp InventoryCard.cpp
 ServiceCardStatsData.cpp ServiceCardData.cpp
 ServiceCombatStatusData.cpp ServiceCombatTurnData.cpp ServiceCombatCardMapData.cpp
 Combo.cpp ServiceComboCardData.cpp ServiceCombatBattlegroundEffectData.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
