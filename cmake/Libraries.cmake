find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET libunibreak libutf8proc)
