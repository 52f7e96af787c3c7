# Text laid out by Pango (HarfBuzz, FreeType) with the client's own fonts.
list(APPEND FOLDER_SOURCES TextLayout.cpp RichText.cpp)
# The display: the scene drawn through a painter, on Cairo image surfaces.
list(APPEND FOLDER_SOURCES Display.cpp DisplayItems.cpp CairoPainter.cpp PngWrite.cpp)
list(APPEND FOLDER_LIBS PkgConfig::PANGOCAIRO PNG::PNG ZLIB::ZLIB PkgConfig::LIBDEFLATE)
