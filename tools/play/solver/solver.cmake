inkaroo_library(solver solver inkaroo_levels fmt::fmt Threads::Threads)
# A search runs the model many million times, so it is optimised in every build.
target_compile_options(inkaroo_solver PRIVATE -O2)

add_executable(inkaroo-solve solver/main.cpp)
target_link_libraries(inkaroo-solve PRIVATE inkaroo_solver CLI11::CLI11)
