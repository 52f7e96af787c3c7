# Gestures on objects, the button carousel, tap feedback and the on-screen keyboard's driver.
list(APPEND FOLDER_SOURCES FingerGesturesHelper.cpp ButtonScroller.cpp TapFeedback.cpp KeyboardUtil.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
