# The full-screen shop screen.
list(APPEND FOLDER_SOURCES ShopSceneController.cpp)
