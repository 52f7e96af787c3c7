# The character dialog that quests and tutorials show.
list(APPEND FOLDER_SOURCES CharacterSpeechPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
