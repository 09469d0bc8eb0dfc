# Sourced by the scripts that run the real game on a virtual X server.
#
# xvfb_start DIR TIMEOUT: starts Xvfb on a display it chooses itself (it writes
# the number to descriptor 3, so parallel runs never collide), logging to
# DIR/xvfb.log; sets xvfb_pid and xvfb_display. Trouble ends in the caller's
# fail function. The caller ends Xvfb (kill "$xvfb_pid") when done.
xvfb_start() {
  local dir="$1" timeout="$2"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + timeout))
  until [ -s "$dir/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start (see $dir/xvfb.log)"
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display number"
    sleep 0.2
  done
  xvfb_display=":$(head -n 1 "$dir/display")"
}
