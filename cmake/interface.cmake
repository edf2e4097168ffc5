# Bakes what the interface draws with: a PNG for each SVG under assets/sprites, and the fonts.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(sprite_folder ${CMAKE_SOURCE_DIR}/assets/sprites)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sprite_folder} ${sprite_folder}/*.svg)
set(interface_files)
foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" "png" picture ${ASHFALL_BAKED}/sprites/${drawing})
    # A drawing may use parts of others in its folder.
    file(READ ${sprite_folder}/${drawing} source)
    string(REGEX MATCHALL "[a-z0-9_]+[.]svg" borrowed "${source}")
    cmake_path(GET drawing PARENT_PATH folder)
    list(TRANSFORM borrowed PREPEND ${sprite_folder}/${folder}/)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --stylesheet ${sprite_folder}/palette.css -o ${picture} ${sprite_folder}/${drawing}
        DEPENDS ${sprite_folder}/${drawing} ${sprite_folder}/palette.css ${borrowed}
        COMMENT "Baking sprite ${drawing}" VERBATIM)
    list(APPEND interface_files ${picture})
endforeach()

function(ashfall_font name file)
    find_file(ASHFALL_FONT_${name} ${file} REQUIRED PATHS /usr/share/fonts
              PATH_SUFFIXES opentype/bebas-neue truetype/play truetype/vlgothic)
    configure_file(${ASHFALL_FONT_${name}} ${ASHFALL_BAKED}/fonts/${name}.font COPYONLY)
endfunction()

ashfall_font(heading BebasNeue-Bold.otf)
ashfall_font(body Play-Regular.ttf)
ashfall_font(bold Play-Bold.ttf)
ashfall_font(japanese VL-PGothic-Regular.ttf)

add_custom_target(ashfall_sprites DEPENDS ${interface_files})
add_dependencies(ashfall_game ashfall_sprites)
