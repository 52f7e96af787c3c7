# Real-money purchases through the local payment service.
list(APPEND FOLDER_SOURCES IapClientTest.cpp PurchaseInterruptionTest.cpp)
