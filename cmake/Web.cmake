# The WebAssembly build (the `web` preset): read right after project(), before the
# dependencies are looked for.
#
# SDL2 and SDL2_ttf (with freetype) come from TILVORA_WEB_PREFIX, built there by
# scripts/web and found through their pkg-config files. The header-only libraries (stb's
# PNG reader and writer among them) are the system's own headers, reached through a
# folder of symlinks to just those headers (all of /usr/include would bring glibc's
# headers in front of emscripten's). fmt is used header-only.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/Web.cmake is for the emscripten toolchain (the web preset)")
endif()

if(DEFINED ENV{TILVORA_WEB_CACHE})
  set(web_cache "$ENV{TILVORA_WEB_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(web_cache "$ENV{XDG_CACHE_HOME}/tilvora-web")
else()
  set(web_cache "$ENV{HOME}/.cache/tilvora-web")
endif()
set(TILVORA_WEB_PREFIX "${web_cache}/prefix" CACHE PATH
    "Where scripts/web installed the web builds of SDL2, SDL2_ttf and freetype")
if(NOT EXISTS "${TILVORA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${TILVORA_WEB_PREFIX}: build them with scripts/web --build")
endif()

set(ENV{PKG_CONFIG_LIBDIR} "${TILVORA_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# pkg-config's libraries are resolved to full paths; the prefix must count as a root.
list(APPEND CMAKE_FIND_ROOT_PATH "${TILVORA_WEB_PREFIX}")

# --- the system's header-only libraries --------------------------------------------
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(entry fmt glm CLI nlohmann utf8 utf8.h stb)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${web_headers}/${entry}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${web_headers}")

# Config files that find_package reads before it searches anywhere else.
function(tilvora_web_package name version target)
  set(dir "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}")
  string(TOLOWER "${name}" lower)
  file(WRITE "${dir}/${lower}-config.cmake"
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${web_headers}\" ${ARGN})\n"
    "endif()\n")
  file(WRITE "${dir}/${lower}-config-version.cmake"
    "set(PACKAGE_VERSION ${version})\n"
    "if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)\n"
    "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
    "else()\n"
    "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
    "endif()\n")
endfunction()
tilvora_web_package(fmt 9.1.0 fmt::fmt INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
tilvora_web_package(glm 0.9.9.8 glm::glm)
tilvora_web_package(CLI11 2.1.2 CLI11::CLI11)
tilvora_web_package(nlohmann_json 3.11.2 nlohmann_json::nlohmann_json)
tilvora_web_package(utf8cpp 3.2.3 utf8cpp)

# --- compiling and linking ---------------------------------------------------------
# Debian's emscripten optimises the JavaScript with Debian's node modules (acorn, terser);
# the link finds them however it is started (preset, ninja, IDE).
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)
add_compile_options(-fexceptions)
# The shared warning set has g++-only options (-Wshadow=local); emscripten is clang.
add_compile_options(-Wno-unknown-warning-option)
add_link_options(-fexceptions)

# The program and the browser backend, once every folder has defined its targets.
function(tilvora_web_finish)
  if(NOT TARGET tilvora OR NOT TARGET tilvora_platform_sdl)
    message(FATAL_ERROR "The web build needs the tilvora program and the SDL backend")
  endif()
  # EM_ASM's JavaScript names its arguments $0, $1, ...; after -Wpedantic, to count.
  target_compile_options(tilvora_platform PRIVATE -Wno-dollar-in-identifier-extension)
  target_compile_options(tilvora_platform_sdl PRIVATE -Wno-dollar-in-identifier-extension)
  set(sdl_dir "${CMAKE_SOURCE_DIR}/src/platform/sdl")
  target_sources(tilvora_platform_sdl PRIVATE "${sdl_dir}/web_app.cpp")
  set(pre_js "${sdl_dir}/web_pre.js")
  set_target_properties(tilvora PROPERTIES SUFFIX ".js" LINK_DEPENDS "${pre_js}")
  # Names with a $ go through a file: no shell or ninja quoting to get wrong.
  set(library_funcs "${CMAKE_BINARY_DIR}/web-library-funcs.json")
  file(WRITE "${library_funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(tilvora PRIVATE
    "-sENVIRONMENT=web"
    "-sALLOW_MEMORY_GROWTH=1"
    # The content package is loaded into the file system by its own loader.
    "-sFORCE_FILESYSTEM=1"
    "-lidbfs.js"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    # SDL 2.26 calls these from its JavaScript without asking for them.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}"
    "--pre-js=${pre_js}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL tilvora_web_finish)
