# Text laid out by Pango (HarfBuzz, FreeType) with the client's own fonts.
list(APPEND FOLDER_SOURCES TextLayout.cpp RichText.cpp)
list(APPEND FOLDER_LIBS PkgConfig::PANGOCAIRO)
