inkaroo_library(driver driver inkaroo_app inkaroo_desktop)

add_executable(inkaroo-drive driver/main.cpp)
target_link_libraries(inkaroo-drive PRIVATE inkaroo_driver)
