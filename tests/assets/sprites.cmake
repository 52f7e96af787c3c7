list(APPEND FOLDER_SOURCES SpriteManagerTest.cpp AssetPrefabTest.cpp)
list(APPEND FOLDER_LIBS quobbly_assets)
