# The developers' render test scene.
list(APPEND FOLDER_SOURCES DebugSceneTest.cpp)
