list(APPEND FOLDER_SOURCES AppOptionsTest.cpp BattleRepliesTest.cpp BattleRunTest.cpp ServerSetupTest.cpp StartupReportTest.cpp TapScriptTest.cpp)
list(APPEND FOLDER_LIBS quobbly_app quobbly_clientrun)
