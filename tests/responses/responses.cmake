list(APPEND FOLDER_SOURCES MessageTablesTest.cpp TypedResponsesTest.cpp ServerCallTest.cpp)
list(APPEND FOLDER_LIBS quobbly_responses quobbly_records quobbly_net quobbly_core quobbly_engine
  quobbly_fixture)
