# Leaving the battle: the outcome, the screen it returns to, the follow-up suggestion and the next
# battle on a reloaded board, with the slots of the managers they ask.
list(APPEND FOLDER_SOURCES BoardSceneControllerLeave.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_net quobbly_core quobbly_engine)
