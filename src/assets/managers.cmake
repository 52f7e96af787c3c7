list(APPEND FOLDER_SOURCES AssetBundleManager.cpp SplashScreenManager.cpp AudioManager.cpp SpriteManager.cpp SpriteLookups.cpp
  SpritesLookupTable.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_core quobbly_engine)
