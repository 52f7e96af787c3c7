list(APPEND FOLDER_SOURCES RestartTest.cpp BundlePromptTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
