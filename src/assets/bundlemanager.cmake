# The bundle manager's downloads, releases and its way to the download prompt.
list(APPEND FOLDER_SOURCES AssetBundleDownloads.cpp AssetBundleUnloading.cpp AssetBundleDownloadPrompt.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_core quobbly_engine)
