# The research screen's scene.
list(APPEND FOLDER_SOURCES ResearchScreen.cpp ResearchScreenFlows.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_engine)
