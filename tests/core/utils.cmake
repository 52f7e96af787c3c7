list(APPEND FOLDER_SOURCES NumberFormatTest.cpp StringFormatTest.cpp LocalizationTest.cpp FormatUtilsTest.cpp
  RegexExtensionsTest.cpp DataHelpersTest.cpp ResourceCacheTest.cpp PlatformUtilTest.cpp
  SpriteHelpersTest.cpp)
list(APPEND FOLDER_LIBS quobbly_core)
