# The board scene's bundle preloading and the rebuild of a resumed battle.
list(APPEND FOLDER_SOURCES BoardSceneControllerPreload.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
# The post-battle suggestion popup.
list(APPEND FOLDER_SOURCES PostBattleSuggestionPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_records)
