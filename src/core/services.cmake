list(APPEND FOLDER_SOURCES SLog.cpp ErrorReporting.cpp Messenger.cpp VyxDebug.cpp
  JsonEscape.cpp AppInfo.cpp CoroutineRunner.cpp CoroutineUtil.cpp AsyncUtils.cpp LocalTimer.cpp WaitForTween.cpp BuildInfo.cpp)
list(APPEND FOLDER_LIBS quobbly_engine nlohmann_json::nlohmann_json)
