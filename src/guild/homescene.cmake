# What the home scene asks of the guild managers, and the guild popups.
list(APPEND FOLDER_SOURCES GuildManagerHome.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_tutorial quobbly_campaign)
# The guild rows, the settings forms, the join, details and founding popups and the guild popup.
list(APPEND FOLDER_SOURCES GuildRows.cpp GuildSettingsForm.cpp GuildJoinPopups.cpp GuildPopup.cpp GuildPopupTemplates.cpp GuildBattles.cpp)
list(APPEND FOLDER_LIBS quobbly_collection quobbly_battle)
# The guild events list's entries, the siege's countdown button and the events popup.
list(APPEND FOLDER_SOURCES GuildEventEntries.cpp GuildEventTemplates.cpp GuildEventIsland.cpp)
list(APPEND FOLDER_LIBS quobbly_assets)
