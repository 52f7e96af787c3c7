# The character dialogue after a real start-up: slides, bounces, the mirrored opponent, the end.
list(APPEND FOLDER_SOURCES CharacterSpeechClientTest.cpp)
