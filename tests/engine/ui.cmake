list(APPEND FOLDER_SOURCES UiTapTest.cpp UiWidgetsTest.cpp UiTreeTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
