quobbly_add_bench(bench_display SOURCES DisplayBench.cpp LIBS quobbly_engine PkgConfig::PANGOCAIRO)
