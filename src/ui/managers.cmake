list(APPEND FOLDER_SOURCES ScreenManager.cpp PopupManager.cpp TScreenNames.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
