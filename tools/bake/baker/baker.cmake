inkaroo_sources(sources "${CMAKE_CURRENT_LIST_DIR}/art")
add_library(inkaroo_art STATIC ${sources})
# Of the engine it needs only geometry.h. Linking it would bake every picture again whenever the engine changes.
target_include_directories(inkaroo_art PUBLIC "${CMAKE_CURRENT_LIST_DIR}" "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(inkaroo_art PUBLIC PkgConfig::RSVG)

add_executable(inkaroo-bake-picture "${CMAKE_CURRENT_LIST_DIR}/bake_picture.cpp")
target_link_libraries(inkaroo-bake-picture PRIVATE inkaroo_art)
add_executable(inkaroo-bake-icon "${CMAKE_CURRENT_LIST_DIR}/bake_icon.cpp")
target_link_libraries(inkaroo-bake-icon PRIVATE inkaroo_art)

# The characters' rigs, for whatever else wants to draw them.
inkaroo_sources(sources "${CMAKE_CURRENT_LIST_DIR}/cast")
add_library(inkaroo_cast STATIC ${sources})
target_link_libraries(inkaroo_cast PUBLIC inkaroo_art inkaroo_sheets)

inkaroo_sources(sources "${CMAKE_CURRENT_LIST_DIR}/sheet")
add_executable(inkaroo-bake-sheets "${CMAKE_CURRENT_LIST_DIR}/bake_sheets.cpp" ${sources})
target_link_libraries(inkaroo-bake-sheets PRIVATE inkaroo_cast Threads::Threads)
