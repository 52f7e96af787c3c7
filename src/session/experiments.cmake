# Experiment variables and the developer's user-id overlay.
list(APPEND FOLDER_SOURCES ExperimentManager.cpp UserIDOverlay.cpp)
list(APPEND FOLDER_LIBS quobbly_services quobbly_battle quobbly_ui quobbly_state quobbly_net quobbly_core
     quobbly_engine)
