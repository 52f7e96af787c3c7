# Rewarded videos: the platform's video service, the player manager's "recordAdBoost" and the
# items popup's slot.
list(APPEND FOLDER_LIBS quobbly_platform quobbly_rewards quobbly_state)
