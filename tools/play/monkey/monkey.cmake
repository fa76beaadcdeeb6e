inkaroo_library(monkey monkey inkaroo_drive)

add_executable(inkaroo-monkey monkey/main.cpp)
target_link_libraries(inkaroo-monkey PRIVATE inkaroo_monkey)
