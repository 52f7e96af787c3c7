# The battle's buttons, its popups and the tutorial's verbs.
list(APPEND FOLDER_SOURCES BoardControlsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle)
