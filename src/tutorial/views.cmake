# The tutorial's views: the leader selection, the name entry and the show intro, in the overlay of
# the step display.
list(APPEND FOLDER_SOURCES TutorialManagerActions.cpp TutorialViewTemplates.cpp TutorialPop.cpp
  LeaderSelectView.cpp LeaderSelectButton.cpp StartingDeckInspector.cpp NameInputView.cpp IPIntroView.cpp
  TutorialMessageView.cpp TutorialHighlightView.cpp DragHintView.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_assets)
