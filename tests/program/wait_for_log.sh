# Sourced by the program tests' shell steps: wait_for_log FILE TEXT waits up to a minute for TEXT to show in
# the log FILE of a program started in the background; false when it never does.
wait_for_log() {
  tries=0
  until grep -q "$2" "$1" 2>/dev/null; do
    tries=$((tries + 1)); [ $tries -gt 600 ] && return 1; sleep 0.1
  done
}
