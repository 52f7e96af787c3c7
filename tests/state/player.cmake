list(APPEND FOLDER_SOURCES PlayerRecordTest.cpp PlayerSettingsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_fixture)
