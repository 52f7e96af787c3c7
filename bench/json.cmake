quobbly_add_bench(bench_json SOURCES JsonBench.cpp JsonReplyGenerator.cpp
  LIBS quobbly_net nlohmann_json::nlohmann_json simdjson::simdjson)
