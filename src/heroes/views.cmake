# Training status views, hero squad views and the leader training popups.
list(APPEND FOLDER_SOURCES TrainingViews.cpp HeroSquadViews.cpp LeaderTrainingPopup.cpp LeaderTrainingProgressPopup.cpp
     LeaderTrainingCompletePopup.cpp HeroTrainingTemplates.cpp TrainingPopupMotion.cpp
     HeroSquadScreen.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_rewards quobbly_ui quobbly_assets)
