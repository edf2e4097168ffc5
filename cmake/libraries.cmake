find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 libcrypto libzstd openal sdl2 stb vorbisfile)

# Everything that the engine wraps. The game never sees these.
add_library(ashfall_libraries INTERFACE)
target_link_libraries(ashfall_libraries INTERFACE
    PkgConfig::SYSTEM_LIBRARIES nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads)
