# Screen utilities and input helpers.
list(APPEND FOLDER_SOURCES ScreenUtil.cpp ScreenUtilPoints.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
