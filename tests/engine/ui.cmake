list(APPEND FOLDER_SOURCES UiEventTest.cpp UiTapTest.cpp UiWidgetsTest.cpp UiTreeTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
