# Anywhere under pictures/, NAME.svg is baked to NAME.png and NAME.jpg.svg to NAME.jpg, and each also at two pixels
# a unit, to NAME@2x.png or NAME@2x.jpg.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/pictures/*.svg")
set(pictures)
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM LAST_ONLY picture)
    set(type png)
    if(picture MATCHES "\\.jpg$")
        cmake_path(GET picture STEM LAST_ONLY picture)
        set(type jpg)
    endif()
    add_custom_command(OUTPUT "${BAKED}/${picture}.${type}" "${BAKED}/${picture}@2x.${type}"
        COMMAND inkaroo-bake-picture "${drawing}" "${BAKED}/${picture}.${type}"
        DEPENDS inkaroo-bake-picture "${drawing}"
        COMMENT "Baking ${picture}.${type}" VERBATIM)
    list(APPEND pictures "${BAKED}/${picture}.${type}")
endforeach()

# The sheets are posed from the parts in characters/, all in one run of a few seconds.
file(GLOB characters CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/characters/*.svg")
add_custom_command(OUTPUT sheets.stamp
    COMMAND inkaroo-bake-sheets "${CMAKE_CURRENT_LIST_DIR}/characters" "${BAKED}"
    COMMAND "${CMAKE_COMMAND}" -E touch sheets.stamp
    BYPRODUCTS "${BAKED}/inko_spritesheet.png" "${BAKED}/inko_spritesheet@2x.png"
    DEPENDS inkaroo-bake-sheets ${characters}
    COMMENT "Baking the sprite and font sheets" VERBATIM)

add_custom_target(bake-pictures DEPENDS ${pictures} sheets.stamp)
