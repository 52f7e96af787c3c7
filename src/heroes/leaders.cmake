# The leader strip and the leader select popup.
list(APPEND FOLDER_SOURCES LeaderList.cpp LeaderSelectPopup.cpp LeaderSelectPopupTemplate.cpp)
list(APPEND FOLDER_LIBS quobbly_arena quobbly_cardviews quobbly_tutorial quobbly_portraits quobbly_ui quobbly_state)
