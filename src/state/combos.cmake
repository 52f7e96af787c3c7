list(APPEND FOLDER_SOURCES ComboManager.cpp ComboManagerResearch.cpp ComboManagerMastery.cpp ComboManagerGrid.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
