# Leader portraits and the leader token bar: shown by the battle board, the rewards and the leader
# screens alike, so they sit below all of them.
list(APPEND FOLDER_SOURCES HeroXPProgressBar.cpp LeaderCard.cpp LeaderIsland.cpp LeaderUnlockPopup.cpp DeckPopups.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
