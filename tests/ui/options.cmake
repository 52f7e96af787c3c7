# The settings popup's rules over hooks the test answers.
list(APPEND FOLDER_SOURCES OptionsPopupTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_platform)
