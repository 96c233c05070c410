find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED sdl2 glesv2 freetype2 raqm openal sqlite3 yaml-cpp spdlog stb)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# Everything the engine layer stands on. No other target sees these libraries.
add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${SYSTEM_LIBRARIES_INCLUDE_DIRS})
target_compile_definitions(third_party INTERFACE SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(third_party INTERFACE ${SYSTEM_LIBRARIES_LIBRARIES} ${RECAST} ${DETOUR})
