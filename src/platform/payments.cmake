# The platform store's payment service and its local stand-in.
list(APPEND FOLDER_SOURCES PaymentService.cpp LocalPaymentService.cpp PendingPurchasesFile.cpp)
list(APPEND FOLDER_LIBS quobbly_engine nlohmann_json::nlohmann_json)
