list(APPEND FOLDER_SOURCES RegistryStartupTest.cpp RegistryConnectionTest.cpp RegistryRepliesTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game)
