list(APPEND FOLDER_SOURCES LocalPaymentServiceTest.cpp)
list(APPEND FOLDER_LIBS quobbly_platform nlohmann_json::nlohmann_json)
