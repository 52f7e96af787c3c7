# The mega quest track: its rows, their list, the claim when shown, the scroll to the current row.
list(APPEND FOLDER_SOURCES MegaQuestRewardsContainer.cpp MegaQuestMilestoneEntry.cpp MegaQuestTrackTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards quobbly_cardviews quobbly_ui quobbly_state quobbly_responses quobbly_core
 quobbly_engine)
