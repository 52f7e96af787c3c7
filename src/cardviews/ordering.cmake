# The ordering pass of a card scroller: sorts, filter, combo ordering and stacks.
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET GLOBAL icu-i18n)
list(APPEND FOLDER_SOURCES CardListSort.cpp CardScrollerOrdering.cpp)
list(APPEND FOLDER_LIBS quobbly_state quobbly_records quobbly_core quobbly_engine PkgConfig::ICU_I18N)
