# The Debian package, as a family gets it: scripts/package.sh makes it from this build (no rebuild), dpkg
# installs it into a throw-away root, the installed game reaches the home screen from there by itself, dpkg
# removes it and nothing of it is left; lintian finds no error or warning and appstreamcli accepts its
# metainfo. cmake -DSOURCE=... -DBUILD=... -DWORK=... -P package.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code})\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run("package.sh" "${SOURCE}/scripts/package.sh" --build "${BUILD}" --no-build --no-screenshots --out "${WORK}")
string(STRIP "${out}" deb)
if(NOT deb MATCHES "/mooncap_[0-9.]+_[a-z0-9]+\\.deb$" OR NOT EXISTS "${deb}")
  message(FATAL_ERROR "package.sh named no package: '${deb}'")
endif()
run("dpkg-deb -f" dpkg-deb -f "${deb}" Depends Section)
foreach(part "libsdl2-2.0-0" "libfontconfig1" "fonts-comic-neue" "fonts-dejavu-core" "Section: games")
  expect_in("${out}" "${part}")
endforeach()

# dpkg's own install and removal, in a root of its own (its database only); the libraries the package
# depends on are the host's, so dependencies are not checked there.
set(root "${WORK}/root")
file(MAKE_DIRECTORY "${root}/var/lib/dpkg/info" "${root}/var/lib/dpkg/updates")
file(TOUCH "${root}/var/lib/dpkg/status")
set(dpkg dpkg "--root=${root}" --force-not-root --force-depends --log=/dev/null)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid EQUAL 0)
  set(dpkg fakeroot ${dpkg})
endif()
run("dpkg -i" ${dpkg} --install "${deb}")
foreach(file usr/games/mooncap usr/share/games/mooncap/assets/data/studio_settings.json
             usr/share/applications/mooncap.desktop usr/share/icons/hicolor/16x16/apps/mooncap.png
             usr/share/icons/hicolor/scalable/apps/mooncap.svg usr/share/man/man6/mooncap.6.gz
             usr/share/metainfo/com.mooncap.halloween.metainfo.xml usr/share/doc/mooncap/copyright)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the package did not install ${file}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${root}/usr/games/mooncap" --verbose --headless --frames 200 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE code ERROR_VARIABLE log TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${code}\n${log}")
endif()
expect_in("${log}" "Assets from ${root}/usr/share/games/mooncap/assets")
expect_in("${log}" "Scene opened: MainMenuScene")
execute_process(COMMAND "${root}/usr/games/mooncap" --version OUTPUT_VARIABLE version)
get_filename_component(deb_name "${deb}" NAME)
string(REGEX REPLACE "^mooncap_([^_]+)_.*" "\\1" deb_version "${deb_name}")
if(NOT version STREQUAL "mooncap ${deb_version}\n")
  message(FATAL_ERROR "--version says '${version}', the package is ${deb_version}")
endif()

run("appstreamcli validate" appstreamcli validate --no-net "${root}/usr/share/metainfo/com.mooncap.halloween.metainfo.xml")

run("dpkg -r" ${dpkg} --remove mooncap)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
if(left)
  message(FATAL_ERROR "dpkg -r left behind:\n${left}")
endif()

# lintian: no error and no warning (the README names the few informational tags that stay).
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is missing (scripts/packages-test.txt)")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning "${deb}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "lintian (${code}):\n${out}\n${err}")
endif()
