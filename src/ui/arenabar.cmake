# The arena level bar and the compact level badge, shown wherever an arena standing is.
list(APPEND FOLDER_SOURCES PvPXPProgressBar.cpp PVPTierBar.cpp)
list(APPEND FOLDER_LIBS quobbly_assets quobbly_records quobbly_core quobbly_engine)
