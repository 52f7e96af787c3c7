# The JSON tree, typed reads, the server record base and the general serializer's converters.
list(APPEND FOLDER_SOURCES JSONObject.cpp JSONLookup.cpp JSONRecordMemo.cpp JSONObjectParse.cpp JSONObjectBuild.cpp JSONText.cpp JSONTree.cpp JSONArena.cpp
  JSONUtils.cpp ServiceData.cpp Hash128.cpp JsonConverterSetup.cpp JsonTreeInput.cpp)
list(APPEND FOLDER_LIBS quobbly_engine quobbly_core nlohmann_json::nlohmann_json)
