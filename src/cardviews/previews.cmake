# Cards the player may get: the max-fusion preview and the cycler of a store item's drops.
list(APPEND FOLDER_SOURCES MaxFusionPreviewPopup.cpp CardCycler.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_state quobbly_core quobbly_engine)
