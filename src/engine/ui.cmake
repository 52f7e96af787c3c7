list(APPEND FOLDER_SOURCES UiWidget.cpp UiLabel.cpp UiSpriteView.cpp SpriteKinds.cpp UiButton.cpp UiToggle.cpp UiToggleGroup.cpp
  UiProgressBar.cpp UiScrollArea.cpp UiTextInput.cpp UiCanvasGroup.cpp Ui.cpp UiTree.cpp)
