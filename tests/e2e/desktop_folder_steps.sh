#!/usr/bin/env bash
# The steps of desktop_folder.sh, run inside the virtual display: 1. e4 by the mouse, auto-saved, then
# Options > Save Options.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/window_driver.sh"
mapfile -t command <"$COMMAND_FILE"
PROGRAM=${command[0]}
start_window "${command[@]:1}"
trap 'kill "$pid" 2>/dev/null || true' EXIT
data=$HOME/.local/share/yarvo

square e2
square e4
autosaved() { compgen -G "$data/AutoSave*.yar" >/dev/null; }
until_true autosaved || { echo "the move was not auto-saved in $data"; exit 1; }
menu o -2 # Save Options, the last item but one
options_saved() { [[ -f "$data/zererore.opt" ]]; }
until_true options_saved || { echo "Save Options wrote nothing in $data"; exit 1; }
