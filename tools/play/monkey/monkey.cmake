inkaroo_library(monkey monkey inkaroo_autoplay)

add_executable(inkaroo-monkey monkey/main.cpp)
target_link_libraries(inkaroo-monkey PRIVATE inkaroo_monkey)
