# The board view, its card pool, backdrop and leader portraits.
list(APPEND FOLDER_SOURCES BoardViewTest.cpp BoardViewRecordTest.cpp LeaderPortraitTest.cpp)
list(APPEND FOLDER_LIBS quobbly_battle quobbly_guild)
