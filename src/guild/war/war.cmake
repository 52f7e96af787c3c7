# The rumble screen: its views, the match rankings popup, the result popup and
# the scene. Above the events and leaderboard rows it shows.
list(APPEND FOLDER_SOURCES GuildWarButton.cpp GuildWarEnergyBar.cpp GuildWarMatchDisplay.cpp GuildMatchRankingsPopup.cpp
     GuildWarMatchResultPopup.cpp GuildWarSceneParts.cpp GuildWarSceneController.cpp
     GuildWarSceneUpdate.cpp GuildWarScene.cpp)
list(APPEND FOLDER_LIBS quobbly_events quobbly_arena quobbly_guild quobbly_collection quobbly_campaign quobbly_tutorial
     quobbly_portraits quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_responses quobbly_net quobbly_core
     quobbly_engine)
