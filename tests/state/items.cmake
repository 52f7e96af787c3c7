list(APPEND FOLDER_SOURCES ItemInventoryTest.cpp ItemRewardChoiceTest.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_fixture)
