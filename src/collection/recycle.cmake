# The deck editor's recycle tab: the bin, its checks and the recycling.
list(APPEND FOLDER_SOURCES DeckEditorRecycle.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
