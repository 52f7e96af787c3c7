list(APPEND FOLDER_SOURCES PopupManagerTest.cpp)
list(APPEND FOLDER_LIBS quobbly_ui)
list(APPEND FOLDER_SOURCES PopupSequenceTest.cpp)
