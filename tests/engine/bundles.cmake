list(APPEND FOLDER_SOURCES AssetBundleTest.cpp TemplateDocumentTest.cpp NamesAndUrlsTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
