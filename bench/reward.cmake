quobbly_add_bench(bench_reward SOURCES ${CMAKE_CURRENT_LIST_DIR}/RewardBench.cpp LIBS quobbly_clientrun quobbly_fixture)
