list(APPEND FOLDER_SOURCES QuestCompleteClientTest.cpp)
