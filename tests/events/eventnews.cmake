# The event list's order, the event button's countdown and the banner's pictures (fixture server).
list(APPEND FOLDER_SOURCES EventNewsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_events quobbly_fixture)
