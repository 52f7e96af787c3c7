# The start-up's read of "init" into every manager of the running client's registry, against
# nlohmann-json's bare parse, at 1x, 4x and 16x the fixture's reply; with the heap peak.
quobbly_add_bench(bench_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp LIBS quobbly_game quobbly_fixture
  nlohmann_json::nlohmann_json)
