# Event claims, milestones, announcements and promotions at the home's start-up (events fixture).
list(APPEND FOLDER_SOURCES EventClaimsClientTest.cpp)
list(APPEND FOLDER_LIBS quobbly_game quobbly_fixture)
