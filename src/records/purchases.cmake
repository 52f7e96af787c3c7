# The record of a verified real-money purchase.
list(APPEND FOLDER_SOURCES ServicePurchaseVerificationData.cpp)
