list(APPEND FOLDER_SOURCES UserRecordsTest.cpp RewardRecordsTest.cpp DeckRecordsTest.cpp ItemRecordsTest.cpp
  BattleRecordTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_testsupport)
