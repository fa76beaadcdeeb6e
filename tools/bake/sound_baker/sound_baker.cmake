# Adds the command that bakes a recipe (see layers.sh) into a mono sound file.
function(inkaroo_bake_effect recipe output)
    set(tool "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    cmake_path(GET output FILENAME name)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${tool}/bake-effect" "${recipe}" "${output}"
        DEPENDS "${recipe}" "${tool}/bake-effect" "${tool}/studio.sh" "${tool}/layers.sh" "${tool}/glide.awk"
        COMMENT "Baking ${name}" VERBATIM)
endfunction()

# Adds the command that bakes an ABC score into a stereo loop, or with ONCE into a piece that rings out.
function(inkaroo_bake_score score output)
    set(tool "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    cmake_parse_arguments(ARG "ONCE" "" "" ${ARGN})
    cmake_path(GET output FILENAME name)
    set(form loop)
    if(ARG_ONCE)
        set(form once)
    endif()
    add_custom_command(OUTPUT "${output}"
        COMMAND "${tool}/bake-score" "${score}" "${output}" ${form}
        DEPENDS "${score}" "${tool}/bake-score" "${tool}/studio.sh"
        COMMENT "Baking ${name}" VERBATIM)
endfunction()
