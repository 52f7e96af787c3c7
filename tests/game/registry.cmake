list(APPEND FOLDER_SOURCES RegistryStartupTest.cpp RegistryConnectionTest.cpp RegistryRepliesTest.cpp ManagerLeastFormsTest.cpp
     RegistryRefusalTest.cpp RegistryWiringTest.cpp ClientWiringTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture quobbly_clientrun)
