list(APPEND FOLDER_SOURCES PurchaseVerificationDataTest.cpp)
list(APPEND FOLDER_LIBS quobbly_records)
