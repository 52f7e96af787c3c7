# Asset bundles: the file format, typed assets, template documents, the download cache, URLs.
list(APPEND FOLDER_SOURCES Hash128.cpp PlatformNames.cpp Uri.cpp Asset.cpp AssetCodec.cpp ComponentTypes.cpp
  TemplateDocument.cpp SpriteCollection.cpp ResourcesLoadAll.cpp AssetBundle.cpp AssetBundleCache.cpp AsyncWait.cpp)
list(APPEND FOLDER_LIBS OpenSSL::Crypto CURL::libcurl nlohmann_json::nlohmann_json)
