list(APPEND FOLDER_SOURCES
  ConfigKeysTest.cpp ConfigDataTest.cpp VipAndAdRecordsTest.cpp AnnouncementRecordsTest.cpp
  MissionProgressRecordsTest.cpp MegaQuestRecordsTest.cpp QuestRecordsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
