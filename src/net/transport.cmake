list(APPEND FOLDER_SOURCES ServerMessageHandler.cpp ReplyCheck.cpp DataCacheManager.cpp)
list(APPEND FOLDER_LIBS quobbly_core quobbly_platform quobbly_engine OpenSSL::Crypto)
