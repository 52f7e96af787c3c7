list(APPEND FOLDER_SOURCES
  Engine.cpp Time.cpp Component.cpp ObjectMemory.cpp GameObject.cpp ObjectList.cpp Destroy.cpp Transform.cpp Scene.cpp SceneManager.cpp
  Routine.cpp RoutineScheduler.cpp TaskScheduler.cpp CancellationToken.cpp Templates.cpp Resources.cpp
  PlayerPrefs.cpp Application.cpp Input.cpp Random.cpp)
list(APPEND FOLDER_LIBS SQLite::SQLite3 nlohmann_json::nlohmann_json)
