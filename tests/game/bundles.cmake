# The bundle manager's references, moves and releases, and its start-up in the running client.
list(APPEND FOLDER_SOURCES BundleReferencesTest.cpp BundleStartupTest.cpp BundleLoadsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
