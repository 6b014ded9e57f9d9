# The parent section played headless by a parent: switch the music off, then go back. The switch is stored
# at once ("MUSIC_ON_OFF" 0 in the saved preferences), the background music is muted, and the home screen
# opens without starting its music again.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Reference-screen pixels, origin bottom left: the music switch and the back button of parental.json.
file(WRITE "${WORK}/parent.script" "wait 0.5\ntap 830 630\nwait 0.5\nscreenshot ${WORK}/music_off.png\ntap 120 960\nwait 1\n")
execute_process(COMMAND "${PROGRAM}" --verbose --headless --scene ParentalScene --data-dir "${WORK}/data" --script "${WORK}/parent.script"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/music_off.png")
  message(FATAL_ERROR "parent script: exit code ${code}, screenshot written or not\n${err}")
endif()
if(NOT EXISTS "${WORK}/data/preferences.json")
  message(FATAL_ERROR "parent script: no preferences were saved\n${err}")
endif()
file(READ "${WORK}/data/preferences.json" saved)
if(NOT saved MATCHES "\"MUSIC_ON_OFF\"[^,}]*[^0-9]0[,}\n ]")
  message(FATAL_ERROR "parent script: MUSIC_ON_OFF is not stored as 0:\n${saved}")
endif()
string(FIND "${err}" "music off, the background music is muted" muted)
string(FIND "${err}" "Scene opened: MainMenuScene" home)
if(muted EQUAL -1 OR home EQUAL -1 OR home LESS muted)
  message(FATAL_ERROR "parent script: the music was not muted before the home screen opened\n${err}")
endif()
string(SUBSTRING "${err}" ${home} -1 after_home)
string(FIND "${after_home}" "Background music starts: BGMusic" restarted)
if(NOT restarted EQUAL -1)
  message(FATAL_ERROR "parent script: the home screen started its music again after the parent section\n${err}")
endif()
