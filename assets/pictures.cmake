# Anywhere under pictures/, NAME.svg is baked to NAME.png and NAME.jpg.svg to NAME.jpg.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/pictures/*.svg")
set(pictures)
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM LAST_ONLY picture)
    if(NOT picture MATCHES "\\.jpg$")
        string(APPEND picture ".png")
    endif()
    add_custom_command(OUTPUT "${BAKED}/${picture}"
        COMMAND inkaroo-bake-picture "${drawing}" "${BAKED}/${picture}"
        DEPENDS inkaroo-bake-picture "${drawing}"
        COMMENT "Baking ${picture}" VERBATIM)
    list(APPEND pictures "${BAKED}/${picture}")
endforeach()

add_custom_target(bake-pictures DEPENDS ${pictures})
