# The sprite-collection partitions: a single instance kept across scene loads.
list(APPEND FOLDER_SOURCES PartitionsManager.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_core quobbly_engine)
