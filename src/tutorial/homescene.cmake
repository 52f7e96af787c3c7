# What the home scene asks of the tutorials; completion is inferred from the completed missions.
list(APPEND FOLDER_SOURCES TutorialManagerHome.cpp)
list(APPEND FOLDER_LIBS quobbly_campaign)
