# Shared widgets and UI utilities of the views.
list(APPEND FOLDER_SOURCES TransformExtensions.cpp SimpleGestureDetector.cpp GameObjectPool.cpp Counter.cpp
 TimeTicker.cpp SliderBar.cpp PrefabProxy.cpp RotatingRays.cpp AutoStretchCollider.cpp
 RecursiveSortingLayerExposer.cpp TouchHandler.cpp DropDownMenuScroller.cpp)
list(APPEND FOLDER_LIBS quobbly_net quobbly_core quobbly_engine)
