# The play driver. Its eyes and hands serve the other tests too.
ashfall_sources(driver_sources tools/drive)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(ashfall_driver STATIC ${driver_sources})
target_include_directories(ashfall_driver PUBLIC tools)
target_link_libraries(ashfall_driver PUBLIC ashfall_game CLI11::CLI11)
target_precompile_headers(ashfall_driver REUSE_FROM ashfall_game)

add_executable(drive tools/drive/main.cpp)
target_link_libraries(drive PRIVATE ashfall_driver)

# Each script is a test. Its screenshots land in the build folder.
file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/play tests/play/*)
foreach(script ${play_scripts})
    string(REGEX REPLACE "\\.[a-z]+$" "" name ${script})
    add_test(NAME Play.${name} COMMAND drive ${CMAKE_SOURCE_DIR}/tests/play/${script})
endforeach()

# The same scripts check every screen that they reach, in every language and at 4:3, 16:9 and 21:9: its
# layout, and that its words come from the language's table; a monkey checks after each of its actions.
# The driver plays a script at each size in turn; a script's flags line says where it is not checked, and why.
set(checked_languages en es fr it de ru)
set(checked_sizes "")
# Under the sanitizers one turn tries the checks' own code; the others would only repeat the game's.
if(ASHFALL_SANITIZE)
    set(checked_languages en)
    set(checked_sizes --check-sizes 1280x720)
endif()
foreach(script ${play_scripts})
    string(REGEX REPLACE "\\.[a-z]+$" "" name ${script})
    foreach(language ${checked_languages})
        add_test(NAME Screens.${name}.${language}
                 COMMAND drive --check layout,language --check-languages ${language} ${checked_sizes}
                         ${CMAKE_SOURCE_DIR}/tests/play/${script})
    endforeach()
endforeach()

# The campaign builder, which lays missions out from recipes on the maps themselves.
ashfall_sources(campaign_sources tools/campaign)
list(FILTER campaign_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(ashfall_campaign STATIC ${campaign_sources})
target_include_directories(ashfall_campaign PUBLIC tools)
target_link_libraries(ashfall_campaign PUBLIC ashfall_game)
target_precompile_headers(ashfall_campaign REUSE_FROM ashfall_game)

add_executable(campaign tools/campaign/main.cpp)
target_link_libraries(campaign PRIVATE ashfall_campaign CLI11::CLI11)
