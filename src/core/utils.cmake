# Text, number, time and localisation helpers, and the data and platform helpers.
list(APPEND FOLDER_SOURCES
  NumberFormat.cpp StringFormat.cpp
  LocalizationPackage.cpp LocalizationUtil.cpp
  FormatUtils.cpp DateTimeUtils.cpp RegexExtensions.cpp
  DataExtensions.cpp AssetUtils.cpp PlatformUtil.cpp
  Stopwatch.cpp SpriteUtils.cpp)
list(APPEND FOLDER_LIBS quobbly_engine quobbly_platform PkgConfig::ICU nlohmann_json::nlohmann_json)
