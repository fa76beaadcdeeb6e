inkaroo_sources(sources "${CMAKE_CURRENT_LIST_DIR}")
# Only the easing curves of the engine, so that its other changes do not bake the movies again.
add_executable(inkaroo-bake-movie "${CMAKE_CURRENT_LIST_DIR}/main.cpp" ${sources}
                                  "${PROJECT_SOURCE_DIR}/src/engine/easing.cpp")
target_include_directories(inkaroo-bake-movie PRIVATE "${PROJECT_SOURCE_DIR}/tools/bake")
target_link_libraries(inkaroo-bake-movie PRIVATE inkaroo_cast fmt::fmt tomlplusplus::tomlplusplus Threads::Threads)
