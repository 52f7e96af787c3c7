# The store's item visuals: the price widget's variants, the item picture and the bundle contents.
list(APPEND FOLDER_SOURCES ShopCostDisplayVariants.cpp ShopAsset.cpp StoreBundleContentView.cpp BundleContentGrid.cpp
     BundleContentScroller.cpp BundleContentTemplates.cpp)
list(APPEND FOLDER_LIBS quobbly_cardviews quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
