# The siege screen: its scene, the island, banner and result views, the island and island choice
# popups, the history and intro popups and the rankings panels.
list(APPEND FOLDER_SOURCES GuildSiegeViews.cpp GuildSiegeIslandPopup.cpp SiegeIslandsSelectPopup.cpp GuildSiegePanels.cpp
     GuildSiegeSceneController.cpp GuildSiegeScene.cpp)
list(APPEND FOLDER_LIBS quobbly_collection quobbly_battle quobbly_assets quobbly_tutorial quobbly_state quobbly_ui)
