# The deck editor popup and the leader's small card.
list(APPEND FOLDER_SOURCES EditDeckPopup.cpp LeaderCardSmall.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
