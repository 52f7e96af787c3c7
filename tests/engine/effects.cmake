list(APPEND FOLDER_SOURCES EffectsTest.cpp SkeletonPoseTest.cpp InputGesturesTest.cpp ScrollDragTest.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
