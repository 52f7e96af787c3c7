list(APPEND FOLDER_SOURCES ClientProcessTest.cpp)
# The executable those tests start is built before them.
cmake_language(DEFER CALL add_dependencies test_app quobbly-client)
