quobbly_add_bench(bench_engine SOURCES EngineBench.cpp LIBS quobbly_engine)
