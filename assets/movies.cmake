# Each movies/NAME.toml, with its score NAME.abc, is baked to NAME.mp4.
file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/movies/*.toml")
set(movies "")
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM movie)
    set(score "${CMAKE_CURRENT_BINARY_DIR}/${movie}_score.wav")
    set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${movie}.d")
    inkaroo_bake_score("${CMAKE_CURRENT_LIST_DIR}/movies/${movie}.abc" "${score}" ONCE)
    # The baker lists the drawings and effects that it used, so a change to one bakes only the movies it is in.
    add_custom_command(OUTPUT "${BAKED}/${movie}.mp4"
        COMMAND inkaroo-bake-movie "${script}" "${score}" "${BAKED}" "${BAKED}/${movie}.mp4" "${depfile}"
        DEPENDS inkaroo-bake-movie "${script}" "${score}"
        DEPFILE "${depfile}"
        COMMENT "Baking ${movie}.mp4" VERBATIM)
    list(APPEND movies "${BAKED}/${movie}.mp4")
endforeach()
add_custom_target(bake-movies DEPENDS ${movies})
add_dependencies(bake-movies bake-sounds)
