#!/usr/bin/env bash
# Runs a command on a virtual display of its own and returns its status:
#   on_display.sh <width>x<height>x<depth> <command> [arguments...]
# The X server picks a free display number itself and says which once it takes connections, so tests
# started side by side never share a display (xvfb-run -a can hand two runs started together the same one).
set -uo pipefail
screen=$1
shift

numberfile=$(mktemp "${TMPDIR:-/tmp}/yarvo-display-XXXXXX")
server='' command=''
# A timeout around this script ends the server and the command with it.
trap 'kill $command $server 2>/dev/null; rm -f "$numberfile"' EXIT
trap 'exit 143' TERM INT
# -noreset: by default the server starts over whenever its last client leaves, and drops a client that
# connects meanwhile; the test's tools come and go while the program is still starting.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
server=$!
for _ in $(seq 100); do
  [[ -s "$numberfile" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$numberfile")
if [[ -z "$number" ]]; then
  echo "on_display.sh: the X server did not start" >&2
  exit 1
fi

# The server has said it listens; a first client proves it, so a command that cannot reach it is told apart
# from a server that never took connections.
if command -v xdpyinfo >/dev/null; then
  for _ in $(seq 100); do
    DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 || {
    echo "on_display.sh: the X server on :$number takes no connections" >&2
    exit 1
  }
fi

DISPLAY=":$number" "$@" &
command=$!
wait "$command"
status=$?
command=''
if ((status != 0)) && ! kill -0 "$server" 2>/dev/null; then
  echo "on_display.sh: the X server on :$number ended before the command did" >&2
fi
exit $status
