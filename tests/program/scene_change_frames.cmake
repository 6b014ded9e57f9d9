# Every frame over 33 ms (two frames at 60 Hz) across a whole play-through, headless and at the program's own pace
# (1/60 s of game time a frame): the home screen, dress-up and back, paint and back, the parent section through
# the gate and back. It reports each long frame with the scene it belongs to and the change before it; it asserts
# only that the play went through every scene (how long a frame takes depends on the machine: the figures are
# in docs/performance.md). With -DWINDOW=WIDTHxHEIGHT it plays in a window (bench/scene_figures.sh runs it so under
# Xvfb).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/scripted_play.cmake")
set(WINDOW_FRAMES 2400) # the whole play is about 2290 frames

# Places on the 1920x1080 reference screen (origin bottom left), from the scenes' layout files.
set(PLAY "wait 6
tap 395 630
wait 3
tap 450 660
wait 3
tap 120 960
wait 6
tap 1525 630
wait 3
tap 450 660
wait 3
tap 110 970
wait 6
tap 1804 964
wait 1.5
")

# Tutorials marked done, so each activity opens at once.
function(fresh_data out name)
  set(data "${WORK}/${name}_data")
  file(MAKE_DIRECTORY "${data}")
  file(WRITE "${data}/preferences.json"
       "{\"version\": 1, \"int\": {\"DressUpTutorialCompletedKey\": 1, \"PaintTutorialCompletedKey\": 1}}\n")
  set(${out} "${data}" PARENT_SCOPE)
endfunction()

fresh_data(data to_the_gate)
play(to_the_gate "${data}" "${PLAY}")
last_digits(digits "${LOG}")
gate_answer(answer "${digits}" 0.3)
fresh_data(data whole)
play(whole "${data}" "${PLAY}${answer}wait 2\ntap 120 960\nwait 3\n" --stats)

string(REGEX MATCHALL "Scene opened: [A-Za-z]+" opened "${LOG}")
string(REPLACE "Scene opened: " "" opened "${opened}")
string(REPLACE ";" " " order "${opened}")
set(expected "SplashScene LoadingScene MainMenuScene DressUpScene MainMenuScene PaintScene MainMenuScene ParentalScene MainMenuScene")
if(NOT order STREQUAL expected)
  message(FATAL_ERROR "the play did not go through every scene: ${order}; log in ${WORK}/whole.log")
endif()

# Long frames, each under the scene change it followed, and the longest frame of each change (33 or less when
# none was named).
string(REGEX MATCHALL "Scene opened: [A-Za-z]+|Long frame [0-9]+: [0-9]+ ms[^\n]*|frames [0-9]+, frame ms [^\n]*" lines
       "${LOG}")
set(report "")
set(scene "start")
set(count 0)
set(changes "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Scene opened: (.+)$")
    set(scene "${scene} -> ${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.* -> ([A-Za-z]+ -> [A-Za-z]+)$" "\\1" scene "${scene}")
    list(APPEND changes "${scene}")
    set(longest_${scene} 0)
  elseif(line MATCHES "^Long frame [0-9]+: ([0-9]+) ms")
    string(APPEND report "  ${scene}: ${line}\n")
    math(EXPR count "${count} + 1")
    if(CMAKE_MATCH_1 GREATER "${longest_${scene}}")
      set(longest_${scene} ${CMAKE_MATCH_1})
    endif()
  else()
    set(summary "${line}")
  endif()
endforeach()
set(longest "")
foreach(change IN LISTS changes)
  if(longest_${change} EQUAL 0)
    string(APPEND longest "  ${change}: longest frame <= 33 ms\n")
  else()
    string(APPEND longest "  ${change}: longest frame ${longest_${change}} ms\n")
  endif()
endforeach()
message(STATUS "Frames over 33 ms across the play-through: ${count}\n${report}  ${summary}\n"
               "Each scene change:\n${longest}")
