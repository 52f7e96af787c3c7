# The toolkit's up-and-down button and touch boxes.
list(APPEND FOLDER_SOURCES UpDownButtonTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
