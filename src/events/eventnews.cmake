# The event news popup's templates, the event banner and the boss challenge screen.
list(APPEND FOLDER_SOURCES EventNewsTemplates.cpp EventBannerView.cpp FrippleBossSceneController.cpp
 FrippleBossScene.cpp EventArt.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign quobbly_store quobbly_battle quobbly_ui quobbly_rewards quobbly_cardviews)
