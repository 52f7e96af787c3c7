# The bundle download prompt.
list(APPEND FOLDER_SOURCES AssetBundleDownloadPopup.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_core quobbly_engine)
