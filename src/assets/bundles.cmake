# The bundle lists and their entries, the builder's records, and the bundle wrapper.
list(APPEND FOLDER_SOURCES IAssetBundleData.cpp AssetBundleData.cpp AssetBundleDescription.cpp
  ExtendedAssetBundleDescription.cpp AssetBundleTools.cpp AssetBundleLists.cpp AssetBundleWrapper.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
