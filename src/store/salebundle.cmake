# The panel of one bundle offer in the bundle offer popups.
list(APPEND FOLDER_SOURCES SaleBundleListView.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews)
