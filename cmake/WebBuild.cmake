# The browser build (emcmake, see scripts/web.sh). The C libraries come from scripts/web/deps.sh, found through
# CMAKE_FIND_ROOT_PATH and PKG_CONFIG_LIBDIR; the built assets come from a desktop build tree, whose folder
# MOONCAP_WEB_ASSETS_DIR names (the asset tools run on the build machine, not in the browser).
#
# The page (web/) and the program land in ${CMAKE_BINARY_DIR}/site, ready to serve:
#   index.html, sw.js, manifest.webmanifest, icon.png   the page, its offline cache and its home-screen entry
#   mooncap.js, mooncap.wasm                            the program (one thread: see docs/porting.md)
#   mooncap.data                                        the assets and fonts, read as files under /assets
set(MOONCAP_WEB_ASSETS_DIR "" CACHE PATH "Built assets of a desktop build (build/.../src/assets)")
if(NOT IS_DIRECTORY "${MOONCAP_WEB_ASSETS_DIR}/data")
  message(FATAL_ERROR "MOONCAP_WEB_ASSETS_DIR must name a desktop build's built assets (got '${MOONCAP_WEB_ASSETS_DIR}')")
endif()
# Standard headers that the compiler's C++ library lacks (see the files), and the switch those need.
# Routines hand over to each other by tail calls (a routine awaiting another), which WebAssembly has as a
# feature of its own (in every current browser). Only those mandatory ones: this compiler's (LLVM 14)
# WebAssembly backend also turns an ordinary call in tail position into a tail call when it passes on a
# by-value argument, and frees the caller's stack frame, where it put the argument's copy, before the callee
# reads it (an event record passed on by value read as garbage after the callee's first call: the dress-up
# tutorial missed every drag). -fno-optimize-sibling-calls keeps those ordinary calls.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts> -mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)

# The same target name the desktop's pkg-config gives, so that every library links it alike.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)

# No fontconfig in a browser: the page packages the two Comic Neue faces at their Debian paths (below), and the
# font library opens those files directly.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
set(MOONCAP_FONT_DIR /usr/share/fonts/opentype/comic-neue)
add_compile_definitions(MOONCAP_PACKAGED_FONT_REGULAR="${MOONCAP_FONT_DIR}/ComicNeue-Regular.otf"
                        MOONCAP_PACKAGED_FONT_BOLD="${MOONCAP_FONT_DIR}/ComicNeue-Bold.otf")

set(MOONCAP_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(MOONCAP_TESTS OFF CACHE BOOL "" FORCE)

function(mooncap_web_program target)
  set(fallback_fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MOONCAP_WEB_SITE_DIR} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648
    -sEXIT_RUNTIME=0 -sINVOKE_RUN=0  # the page starts the game on the first touch (sound may play then)
    -sEXPORTED_RUNTIME_METHODS=callMain,FS -sENVIRONMENT=web,worker
    -lidbfs.js
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/library.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=mooncap_sdl_helpers
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    # (SHELL: keeps each repeated option with its value.) The fonts keep the paths the program knows.
    "SHELL:--preload-file ${MOONCAP_WEB_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${MOONCAP_FONT_DIR}/ComicNeue-Regular.otf@${MOONCAP_FONT_DIR}/ComicNeue-Regular.otf"
    "SHELL:--preload-file ${MOONCAP_FONT_DIR}/ComicNeue-Bold.otf@${MOONCAP_FONT_DIR}/ComicNeue-Bold.otf"
    "SHELL:--preload-file ${fallback_fonts}/DejaVuSans.ttf@${fallback_fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fallback_fonts}/DejaVuSans-Bold.ttf@${fallback_fonts}/DejaVuSans-Bold.ttf")
  # The data package is made when the program links: link again when an asset or the page's script changes.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${MOONCAP_WEB_ASSETS_DIR}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files} ${PROJECT_SOURCE_DIR}/web/pre.js ${PROJECT_SOURCE_DIR}/web/library.js)
  file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html ${PROJECT_SOURCE_DIR}/web/*.webmanifest
       ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/web/page.js)
  set(copied "")
  foreach(file IN LISTS page_files)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${MOONCAP_WEB_SITE_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${MOONCAP_WEB_SITE_DIR}/${name}
      DEPENDS ${file} VERBATIM)
    list(APPEND copied ${MOONCAP_WEB_SITE_DIR}/${name})
  endforeach()
  add_custom_command(OUTPUT ${MOONCAP_WEB_SITE_DIR}/icon.png
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MOONCAP_WEB_ASSETS_DIR}/art/frame/app_icon.png
            ${MOONCAP_WEB_SITE_DIR}/icon.png
    DEPENDS ${MOONCAP_WEB_ASSETS_DIR}/art/frame/app_icon.png VERBATIM)
  add_custom_target(mooncap_web_page ALL DEPENDS ${copied} ${MOONCAP_WEB_SITE_DIR}/icon.png)
endfunction()
