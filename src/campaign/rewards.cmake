# The quest completion popup presents its rewards; the quests popup opens from the reward popup.
list(APPEND FOLDER_SOURCES QuestsPopup.cpp AchievementQuestsPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
