# The events answer the reward popup: an active event, whether it is a challenge.
list(APPEND FOLDER_SOURCES LTEManagerRewards.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
