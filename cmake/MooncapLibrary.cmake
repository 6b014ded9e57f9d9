# One library per folder of engine/ and src/, each linking only the layers it may use.
#
# A library is compiled with the include roots of itself and of what it links, and nothing else: an include
# of a layer the folder may not use fails with "No such file or directory". Each root is a folder of the
# build tree that holds a symbolic link to the source folder under the name it is included by
# ("engine/render/Camera.h", "character/CharacterData.h", "paint/catalogue/PaintData.h").
#
#   mooncap_library(<target> FOLDER <source folder> AS <include name>
#                   [DEPS <mooncap targets>...] [LIBS <other targets>...]
#                   [EXCLUDE <subfolders or files of FOLDER>...] [ADOPT <source files>...])
#
# Sources are every .cpp under FOLDER (new files are picked up), minus EXCLUDE (a subfolder that is its own
# library, or a file built elsewhere), plus those ADOPT files that exist (a file on its way to this folder).
# A folder with headers only gives a header-only library; a folder that does not exist or holds no sources
# gives none, and DEPS that do not exist are skipped, so a folder such as src/home may appear later. Define
# libraries in order, lower layers first.

set(MOONCAP_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# Makes <root>/<name> a link to <target path> (once; the link is remade when it points elsewhere).
function(mooncap_link_into_root root name target_path)
  set(link ${root}/${name})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL target_path)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${target_path} ${link} SYMBOLIC)
endfunction()

function(mooncap_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;AS" "DEPS;LIBS;EXCLUDE;ADOPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_FOLDER}/*.h)
  foreach(part IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${ARG_FOLDER}/${part}(/|$)")
  endforeach()
  foreach(file IN LISTS ARG_ADOPT)
    if(EXISTS ${file})
      list(APPEND sources ${file})
    endif()
  endforeach()
  if(NOT sources AND NOT headers)
    return()
  endif()

  set(root ${MOONCAP_INCLUDE_ROOTS}/${target})
  mooncap_link_into_root(${root} ${ARG_AS} ${ARG_FOLDER})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      target_link_libraries(${target} ${scope} ${dep})
    endif()
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(${target} ${scope} ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MOONCAP_LIBRARIES ${target})
endfunction()

# A header-only library of single headers taken from other folders, for types that a lower layer shares
# with the folder that defines them (e.g. the enumerations the event catalogue carries).
function(mooncap_shared_headers target)
  set(root ${MOONCAP_INCLUDE_ROOTS}/${target})
  add_library(${target} INTERFACE)
  foreach(header IN LISTS ARGN)
    mooncap_link_into_root(${root} ${header} ${PROJECT_SOURCE_DIR}/src/${header})
  endforeach()
  target_include_directories(${target} INTERFACE ${root})
endfunction()
