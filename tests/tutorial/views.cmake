list(APPEND FOLDER_SOURCES NameInputViewTest.cpp TutorialViewsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial)
