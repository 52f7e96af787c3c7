# Object templates placed by views, and the reusable-object pool.
list(APPEND FOLDER_SOURCES AssetPrefab.cpp MeshPool.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_core quobbly_engine)
