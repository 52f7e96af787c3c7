# The reward-choice popup, the combo grid and the way of the combo manager to them.
list(APPEND FOLDER_SOURCES RewardChoicePopup.cpp ComboGridPopup.cpp ComboPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine)
