inkaroo_sources(sources "${CMAKE_CURRENT_LIST_DIR}")
add_executable(inkaroo-benchmark benchmark/main.cpp ${sources})
target_link_libraries(inkaroo-benchmark PRIVATE inkaroo_autoplay benchmark::benchmark)
add_dependencies(inkaroo-benchmark inkaroo)
