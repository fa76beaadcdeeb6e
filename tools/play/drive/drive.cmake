inkaroo_library(drive drive inkaroo_autoplay)

add_executable(inkaroo-drive drive/main.cpp)
target_link_libraries(inkaroo-drive PRIVATE inkaroo_drive)
