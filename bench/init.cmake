quobbly_add_bench(bench_init SOURCES ${CMAKE_CURRENT_LIST_DIR}/InitBench.cpp LIBS quobbly_state quobbly_responses
  nlohmann_json::nlohmann_json)
