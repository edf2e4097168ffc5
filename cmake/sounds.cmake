# The synthesiser, and the sounds that it bakes from the recipes under assets/sounds.
pkg_check_modules(VORBIS_ENCODER REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

ashfall_sources(synth_sources tools/synth)
list(FILTER synth_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(ashfall_synth STATIC ${synth_sources})
target_include_directories(ashfall_synth PUBLIC tools)
target_link_libraries(ashfall_synth PUBLIC ashfall_base PRIVATE PkgConfig::VORBIS_ENCODER)
# Minutes of music are baked in every kind of build.
target_compile_options(ashfall_synth PRIVATE -O3 -fno-sanitize=all)

add_executable(bake_sounds tools/synth/main.cpp)
target_link_libraries(bake_sounds PRIVATE ashfall_synth)
# Rounds the faintest numbers to zero: a dying echo is full of them, and they are very slow to work with.
target_link_options(bake_sounds PRIVATE -ffast-math)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/sounds/*.sound)
file(GLOB_RECURSE sound_kits CONFIGURE_DEPENDS assets/sounds/*.kit)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stamps)
foreach(recipe ${recipes})
    string(REGEX REPLACE "\\.sound$" "" folder ${recipe})
    string(MAKE_C_IDENTIFIER ${folder} stamp)
    add_custom_command(OUTPUT stamps/${stamp}
        COMMAND bake_sounds ${CMAKE_SOURCE_DIR}/assets ${recipe} ${ASHFALL_BAKED}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch stamps/${stamp}
        DEPENDS bake_sounds assets/${recipe} ${sound_kits}
        COMMENT "Baking ${recipe}")
    list(APPEND sound_stamps stamps/${stamp})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sound_stamps})

add_dependencies(ashfall sounds)
target_link_libraries(ashfall_tests PRIVATE ashfall_synth)
add_dependencies(ashfall_tests sounds)
