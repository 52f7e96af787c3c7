# The rebuild of a resumed battle's board.
list(APPEND FOLDER_SOURCES BoardResumeTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
# The post-battle suggestion popup.
list(APPEND FOLDER_SOURCES PostBattleSuggestionTest.cpp)
