quobbly_add_bench(bench_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/HttpBench.cpp LIBS quobbly_engine quobbly_fixture)
