# The arena screen: its scene, the controller with the league status, and the league window.
list(APPEND FOLDER_SOURCES PvPScene.cpp PvPSceneController.cpp PvPSceneArrival.cpp PvPSceneLeague.cpp PvPLeaderboardPopup.cpp
     PvPLeaderboardTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_collection quobbly_rewards quobbly_events quobbly_store
     quobbly_portraits quobbly_cardviews quobbly_battle quobbly_ui quobbly_assets quobbly_state)
