# The deck editor's recycle tab: the bin, its checks and the recycling.
list(APPEND FOLDER_SOURCES DeckEditorRecycle.cpp)
list(APPEND FOLDER_LIBS quobbly_rewards)
# The deck editor's lower tabs: the collection, mythics and foils lists, the filter and archive buttons.
list(APPEND FOLDER_SOURCES DeckEditorTabs.cpp)
# The deck editor's side of its tutorials.
list(APPEND FOLDER_SOURCES DeckEditorTutorial.cpp)
