# The system font of toasts and dialogs travels with the assets, so an installed game needs no font package.
find_file(SYSTEM_FONT Lemonada-Regular.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/lemonada lemonada REQUIRED)
add_custom_command(OUTPUT "${BAKED}/system_font.otf" DEPENDS "${SYSTEM_FONT}"
                   COMMAND "${CMAKE_COMMAND}" -E copy "${SYSTEM_FONT}" "${BAKED}/system_font.otf")
add_custom_target(bake-font DEPENDS "${BAKED}/system_font.otf")
