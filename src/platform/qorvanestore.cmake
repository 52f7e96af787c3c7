# The web-portal store as a store adapter of the payment service.
list(APPEND FOLDER_SOURCES StoreAdapter.cpp QorvaneStore.cpp LocalQorvanePage.cpp)
list(APPEND FOLDER_LIBS quobbly_engine nlohmann_json::nlohmann_json)
