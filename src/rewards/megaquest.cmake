# The mega quest's current milestone panel with its points meter, the tier offer with its
# confirmation, and the pass offer's hook.
list(APPEND FOLDER_SOURCES MegaQuestMilestone.cpp MegaQuestMilestoneTemplate.cpp MegaQuestTierPurchase.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_state quobbly_responses quobbly_records quobbly_core
 quobbly_engine)
