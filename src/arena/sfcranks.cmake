# The top-league season rank view with its rewards.
list(APPEND FOLDER_SOURCES SFCRankView.cpp SFCRankTemplates.cpp PvPReward.cpp)
list(APPEND FOLDER_LIBS quobbly_portraits quobbly_cardviews quobbly_rewards quobbly_ui quobbly_assets quobbly_state)
