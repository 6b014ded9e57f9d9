# Every scene at five screen shapes, headless with --size (1:1, 4:3, 16:10, 16:9 and 21:9 at 1080 pixels high): what
# matters is on the screen, in its place and in its own shape. Each check counts the pixels of an element's own
# colour in a small box where the element must be drawn on that screen:
#   canvases keep their 1920x1080 layout whole: scale min(width / 1920, 1), centred, corners in the corners;
#   dress-up and paint show the whole 19.2 x 10.8 stage (min(width / 19.2, 100) pixels per unit), the home screen
#   the 14.4 x 10.8 one of its layout; pictures are never stretched (a stretched room moves the window's ring
#   and the rug away from their places).
# The screenshots stay in WORK for looking at.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name)
  execute_process(COMMAND "${PROGRAM}" --verbose --headless --data-dir "${WORK}/${name}_data" ${ARGN}
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 180)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${code}\n${err}")
  endif()
endfunction()

# At least `min_percent` of the box of half size `half` (screen pixels) around (x, y) (origin at the bottom left)
# has about the colour.
function(expect_colour what png hex x y half min_percent)
  math(EXPR x0 "${x} - ${half}")
  math(EXPR y0 "${y} - ${half}")
  math(EXPR x1 "${x} + ${half} + 1")
  math(EXPR y1 "${y} + ${half} + 1")
  execute_process(COMMAND "${DIFF}" --colour ${hex} "${png}" ${x0} ${y0} ${x1} ${y1} RESULT_VARIABLE code
    OUTPUT_VARIABLE count ERROR_VARIABLE err)
  string(STRIP "${count}" count)
  math(EXPR area "(2 * ${half} + 1) * (2 * ${half} + 1)")
  math(EXPR need "${area} * ${min_percent} / 100")
  if(NOT code EQUAL 0 OR count LESS need)
    message(FATAL_ERROR "${what}: ${count} of ${area} pixels of #${hex} around (${x}, ${y}) in ${png}, "
                        "expected at least ${need} ${err}")
  endif()
endfunction()

foreach(W 1080 1440 1728 1920 2520)
  set(H 1080)
  # Canvas units to screen pixels (from the screen's centre), as thousandths of a pixel per unit.
  math(EXPR ui "${W} * 1000 / 1920")
  if(ui GREATER 1000)
    set(ui 1000)
  endif()
  # World units (in hundredths) to screen pixels: the whole reference stage, and the home screen's stage.
  math(EXPR stage "${W} * 10000 / 192")
  if(stage GREATER 100000)
    set(stage 100000)
  endif()
  math(EXPR home "${W} * 10000 / 144")
  if(home GREATER 100000)
    set(home 100000)
  endif()
  macro(canvas out_x out_y cx cy)
    math(EXPR ${out_x} "${W} / 2 + (${cx}) * ${ui} / 1000")
    math(EXPR ${out_y} "${H} / 2 + (${cy}) * ${ui} / 1000")
  endmacro()
  macro(world out_x out_y per wx wy) # wx, wy in hundredths of a unit
    math(EXPR ${out_x} "${W} / 2 + (${wx}) * ${per} / 100000")
    math(EXPR ${out_y} "${H} / 2 + (${wy}) * ${per} / 100000")
  endmacro()
  # Script positions are pixels of the 1920x1080 reference screen, scaled to the real one.
  macro(script out sx sy)
    math(EXPR _x "(${sx}) * 1920 / ${W}")
    set(${out} "${_x} ${sy}")
  endmacro()
  math(EXPR half_ui "12 * ${ui} / 1000")
  set(shot "${WORK}/${W}x${H}")

  # The start: splash (the logo in the middle) and loading (the bar filling in the middle).
  run(splash_${W} --size ${W}x${H} --frames 20 --screenshot ${shot}_splash.png)
  canvas(x y 0 20)
  expect_colour("${W}x${H} splash logo" ${shot}_splash.png F28C28 ${x} ${y} ${half_ui} 15)
  run(loading_${W} --size ${W}x${H} --frames 106 --screenshot ${shot}_loading.png)
  canvas(x y 0 -260)
  expect_colour("${W}x${H} loading bar" ${shot}_loading.png F28C28 ${x} ${y} ${half_ui} 30)

  # The home screen: the selection popup opened from the dress-up item and closed with its button, then the
  # parental gate opened with the parent-section button.
  world(dress_x dress_y ${home} -565 90)
  canvas(close_x close_y 716 392)
  math(EXPR parent_x "${W} - 116 * ${ui} / 1000")
  math(EXPR parent_y "${H} - 116 * ${ui} / 1000")
  script(dress_tap ${dress_x} ${dress_y})
  script(close_tap ${close_x} ${close_y})
  script(parent_tap ${parent_x} ${parent_y})
  file(WRITE "${WORK}/home_${W}.script" "wait 4
screenshot ${shot}_home.png
tap ${dress_tap}
wait 1.5
screenshot ${shot}_popup.png
tap ${close_tap}
wait 1
screenshot ${shot}_popup_closed.png
tap ${parent_tap}
wait 1
screenshot ${shot}_gate.png
")
  run(home_${W} --size ${W}x${H} --script "${WORK}/home_${W}.script")
  math(EXPR quit_x "116 * ${ui} / 1000")
  expect_colour("${W}x${H} home quit button" ${shot}_home.png B5743F ${quit_x} ${parent_y} ${half_ui} 30)
  expect_colour("${W}x${H} home parent button" ${shot}_home.png FFE066 ${parent_x} ${parent_y} ${half_ui} 10)
  math(EXPR half_close "20 * ${ui} / 1000")
  canvas(x y 696 392)
  expect_colour("${W}x${H} popup close button" ${shot}_popup.png EF6F88 ${x} ${y} ${half_close} 30)
  foreach(side -730 730)
    canvas(x y ${side} 0)
    expect_colour("${W}x${H} popup frame edge at ${side}" ${shot}_popup.png F28C28 ${x} ${y} 3 60)
  endforeach()
  canvas(x y 696 392)
  math(EXPR x0 "${x} - ${half_close}")
  math(EXPR y0 "${y} - ${half_close}")
  math(EXPR x1 "${x} + ${half_close}")
  math(EXPR y1 "${y} + ${half_close}")
  execute_process(COMMAND "${DIFF}" --colour EF6F88 "${shot}_popup_closed.png" ${x0} ${y0} ${x1} ${y1}
                  OUTPUT_VARIABLE pink)
  string(STRIP "${pink}" pink)
  if(pink GREATER 10)
    message(FATAL_ERROR "${W}x${H}: the selection popup did not close with its button (${pink} pixels of it left)")
  endif()
  foreach(key "-360;-10" "360;-195")
    list(GET key 0 kx)
    list(GET key 1 ky)
    canvas(x y ${kx} ${ky})
    expect_colour("${W}x${H} gate key at ${kx},${ky}" ${shot}_gate.png 8255B9 ${x} ${y} ${half_ui} 30)
  endforeach()
  canvas(x y 495 340)
  expect_colour("${W}x${H} gate close button" ${shot}_gate.png F07089 ${x} ${y} ${half_close} 20)

  # The parent section: the card whole (its outline at both sides), the back button in its corner.
  run(parents_${W} --size ${W}x${H} --scene ParentalScene --frames 60 --screenshot ${shot}_parents.png)
  foreach(side -775 774)
    canvas(x y ${side} -100)
    expect_colour("${W}x${H} parent card edge at ${side}" ${shot}_parents.png 2A1533 ${x} ${y} 1 30)
  endforeach()
  math(EXPR back_x "120 * ${ui} / 1000")
  math(EXPR back_y "${H} - 120 * ${ui} / 1000")
  expect_colour("${W}x${H} parent back button" ${shot}_parents.png FFF4C9 ${back_x} ${back_y} ${half_ui} 20)

  # Dress-up: the hanger rails at both edges of the stage, the window's ring round (top, bottom, left side), the
  # rug under the character's feet on both sides of them. The wardrobe after its tutorial, whose rails all show.
  file(WRITE "${WORK}/dressup_${W}_data/preferences.json" "{\"version\": 1, \"int\": {\"DressUpTutorialCompletedKey\": 1}}")
  run(dressup_${W} --size ${W}x${H} --scene DressUpScene --character Pipkin --frames 120
      --screenshot ${shot}_dressup.png)
  foreach(point "-920;320" "920;320" "0;40" "0;440" "-200;240") # the ghost floats by the ring's right side
    list(GET point 0 wx)
    list(GET point 1 wy)
    world(x y ${stage} ${wx} ${wy})
    expect_colour("${W}x${H} dress-up rail or window ring at ${wx},${wy}" ${shot}_dressup.png C8611A ${x} ${y} 2 50)
  endforeach()
  foreach(wx -130 130) # between the live pumpkins and the feet (the wardrobes hide the rug's ends)
    world(x y ${stage} ${wx} -385)
    expect_colour("${W}x${H} dress-up rug at ${wx}" ${shot}_dressup.png F28C28 ${x} ${y} 4 60)
  endforeach()

  # Paint: the mirror frame's left side and the face inside it.
  run(paint_${W} --size ${W}x${H} --scene PaintScene --character Pipkin --frames 120 --screenshot ${shot}_paint.png)
  world(x y ${stage} -860 0)
  expect_colour("${W}x${H} paint frame" ${shot}_paint.png A8E27A ${x} ${y} 2 60)
  world(x y ${stage} -470 50)
  expect_colour("${W}x${H} paint face" ${shot}_paint.png FFD9B8 ${x} ${y} 4 60)
endforeach()
