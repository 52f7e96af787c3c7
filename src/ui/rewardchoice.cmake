# The reward presentation, the reward-choice popup and the item manager's way to them.
list(APPEND FOLDER_SOURCES RewardPopup.cpp RewardChoicePopup.cpp ItemPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
