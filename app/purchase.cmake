# A purchase made for the player once the home screen is ready (--buy).
target_sources(quobbly_app PRIVATE PurchaseRun.cpp)
