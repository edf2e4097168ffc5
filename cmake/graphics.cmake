# Bakes the light of each assets/scenery/NAME.scenery, and builds the viewer.
ashfall_sources(baker_sources tools/bake_scenery)
add_executable(bake_scenery ${baker_sources})
target_link_libraries(bake_scenery PRIVATE ashfall_platform ashfall_libraries)
target_precompile_headers(bake_scenery PRIVATE ${ASHFALL_COMMON_HEADERS})

# The baker runs whenever it is relinked, but works only when the scenery or this code has changed.
set(render_folder ${CMAKE_SOURCE_DIR}/src/platform/render)
file(GLOB baking_code tools/bake_scenery/* ${render_folder}/model/* ${render_folder}/scenery/baked_*
     ${render_folder}/climate.* ${render_folder}/noise.*)
list(FILTER baking_code EXCLUDE REGEX "model_painter")
file(GLOB_RECURSE scenery_pieces CONFIGURE_DEPENDS assets/scenery/* assets/models/*)
file(GLOB sceneries CONFIGURE_DEPENDS assets/scenery/*.scenery)
set(baked_sceneries)
foreach(scenery ${sceneries})
    get_filename_component(name ${scenery} NAME_WE)
    add_custom_command(OUTPUT ${ASHFALL_BAKED}/scenery/${name}.faces
        COMMAND bake_scenery ${name} --output ${ASHFALL_BAKED}/scenery
                --spare-cache ${CMAKE_BINARY_DIR}/scenery_cache --code ${baking_code}
        DEPENDS bake_scenery ${scenery_pieces}
        COMMENT "Baking scenery ${name}" VERBATIM)
    list(APPEND baked_sceneries ${ASHFALL_BAKED}/scenery/${name}.faces)
endforeach()
add_custom_target(ashfall_scenery DEPENDS ${baked_sceneries})
# Programs wait for the bake; the compiling of the game need not.
add_library(ashfall_needs_scenery INTERFACE)
add_dependencies(ashfall_needs_scenery ashfall_scenery)
target_link_libraries(ashfall_game INTERFACE ashfall_needs_scenery)

add_executable(ashfall_view tools/view/main.cpp)
target_link_libraries(ashfall_view PRIVATE ashfall_game CLI11::CLI11)
