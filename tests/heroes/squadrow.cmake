list(APPEND FOLDER_SOURCES HeroSquadRowTest.cpp)
list(APPEND FOLDER_LIBS quobbly_heroes)
