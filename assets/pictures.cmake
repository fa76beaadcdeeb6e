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

# The sheets are posed from the parts in characters/, all in one run of a few seconds.
file(GLOB characters CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/characters/*.svg")
add_custom_command(OUTPUT sheets.stamp
    COMMAND inkaroo-bake-sheets "${CMAKE_CURRENT_LIST_DIR}/characters" "${BAKED}"
    COMMAND "${CMAKE_COMMAND}" -E touch sheets.stamp
    BYPRODUCTS "${BAKED}/inko_spritesheet.png"
    DEPENDS inkaroo-bake-sheets ${characters}
    COMMENT "Baking the sprite and font sheets" VERBATIM)

add_custom_target(bake-pictures DEPENDS ${pictures} sheets.stamp)
