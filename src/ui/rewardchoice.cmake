# The reward presentation, the reward-choice popup, the combo grid and the way of the item and combo
# managers to them.
list(APPEND FOLDER_SOURCES RewardPopup.cpp RewardChoicePopup.cpp ItemPopups.cpp ComboGridPopup.cpp ComboPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
