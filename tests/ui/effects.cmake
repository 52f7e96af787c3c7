list(APPEND FOLDER_SOURCES ScreenEffectsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
