ashfall_sources(bench_sources bench)
add_executable(bench ${bench_sources})
target_link_libraries(bench PRIVATE ashfall_driver ashfall_libraries)
add_dependencies(bench sounds)
