list(APPEND FOLDER_SOURCES ScreenManager.cpp PopupManager.cpp PopupSequences.cpp PopupLayer.cpp TScreenNames.cpp
 LoadingPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
