# The resident memory after each of twenty pictures of the home road, and the peak of the same
# road without pictures. Runs the client as its executable does, from the client's own folder.
quobbly_add_bench(bench_pictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/PicturesBench.cpp LIBS quobbly_app quobbly_game)
add_dependencies(bench_pictures quobbly-client-data)
