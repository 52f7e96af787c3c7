list(APPEND FOLDER_SOURCES NameInputViewTest.cpp)
list(APPEND FOLDER_LIBS quobbly_tutorial)
