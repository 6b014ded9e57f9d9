# `--check-assets` builds every scene with the game's own layout reader and fails on whatever it warns about: a
# removed layout, a layout of "{}", a field of the wrong type, and values outside their field's range (a menu
# item's Scale of 10, a title of 100 KB, a size of [1e7, 1e7], a burst of 2147483647 particles).
file(REMOVE_RECURSE "${WORK}")

# Copies the built assets to ${WORK}/${name}, lets the caller change them, runs the check and expects it to fail
# with one line per expected fragment.
function(set_json file)
  file(READ "${file}" text)
  set(document "${text}")
  set(path ${ARGN})
  list(POP_BACK path value)
  string(JSON document SET "${document}" ${path} "${value}")
  file(WRITE "${file}" "${document}")
endfunction()

function(expect_check_fails name)
  execute_process(COMMAND "${PROGRAM}" --verbose --assets "${WORK}/${name}" --check-assets
                  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
  if(code EQUAL 0)
    message(FATAL_ERROR "${name}: the check passed\n${err}")
  endif()
  foreach(fragment ${ARGN})
    string(FIND "${err}" "${fragment}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: no line with '${fragment}'\n${err}")
    endif()
  endforeach()
  if(err MATCHES "did not open")
    message(FATAL_ERROR "${name}: a scene did not open with the built-in values\n${err}")
  endif()
endfunction()

file(COPY "${ASSETS}/" DESTINATION "${WORK}/broken")
file(REMOVE "${WORK}/broken/data/scenes/paint.json")
file(WRITE "${WORK}/broken/data/scenes/main_menu.json" "{}")
set_json("${WORK}/broken/data/scenes/dressup.json" Hangers ItemDrop "\"far\"")
set_json("${WORK}/broken/data/scenes/parental.json" Title FontSize "[80]")
expect_check_fails(broken
  "Asset check: data/scenes/paint.json (scene layout): expected a readable file"
  "Asset check: data/scenes/main_menu.json (scene layout): 1:1: Jukebox: expected an object"
  "Hangers.ItemDrop: expected a number, found \"far\""
  "Title.FontSize: expected a number")

file(COPY "${ASSETS}/" DESTINATION "${WORK}/huge")
set_json("${WORK}/huge/data/scenes/main_menu.json" MenuItems 0 Scale 10)
string(REPEAT "A" 102400 title)
set_json("${WORK}/huge/data/scenes/parental.json" Title Text "\"${title}\"")
set_json("${WORK}/huge/data/scenes/parental.json" Panel Size "[1e7, 1e7]")
set_json("${WORK}/huge/data/scenes/dressup.json" Particles 0 Count 2147483647)
expect_check_fails(huge
  "MenuItems[0].Scale: expected a number from 0 to 3, found 10"
  "Title.Text: expected a text of at most 256 bytes, found 102400 bytes"
  "Panel.Size[0]: expected a number from 0 to 4096, found 10000000"
  "Particles[0].Count: expected a whole number from 0 to 1000, found 2147483647")
