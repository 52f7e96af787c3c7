# The battle board drawn from the fixture's texture pages, against the same board of boxes; the
# pages' decode. Reads the bundles the build writes from fixture/content.
quobbly_add_bench(bench_art SOURCES ArtBench.cpp LIBS quobbly_engine PkgConfig::PANGOCAIRO)
target_compile_definitions(bench_art PRIVATE QUOBBLY_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(bench_art quobbly_fixture_content)
