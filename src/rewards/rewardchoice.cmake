# The pick-one reward choice popup with its option tiles and result carousel.
list(APPEND FOLDER_SOURCES RewardChoicePopup.cpp RewardChoiceResults.cpp RewardChoiceTemplate.cpp)
