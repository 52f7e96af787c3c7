list(APPEND FOLDER_SOURCES SLogTest.cpp ErrorReportingTest.cpp MessengerTest.cpp VyxDebugTest.cpp AppInfoTest.cpp RoutineRunnersTest.cpp BuildInfoTest.cpp
  InterfaceSlotsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core nlohmann_json::nlohmann_json)
