# The character dialog that quests and tutorials show.
list(APPEND FOLDER_SOURCES CharacterSpeechPopup.cpp)
