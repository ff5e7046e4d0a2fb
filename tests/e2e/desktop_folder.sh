#!/usr/bin/env bash
# The desktop entry's command, as the installation writes it, started the way a desktop menu starts it:
# in the home folder, a fresh one here, with no XDG folders set. A move (auto-saved) and Save Options
# must put their files in ~/.local/share/yarvo, and nothing may land loose in the home folder.
#   desktop_folder.sh <build directory>
# Exits 77 (skipped) when Xvfb or xdotool is missing, or the build has no window.
set -uo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
prefix=/usr/local
entry_name=io.github.yarvo.YarvoChess.desktop

source "$(dirname "$(realpath "$0")")/require_tools.sh"
require_tools "xvfb, xdotool" Xvfb xdotool

work=$(mktemp -d "${TMPDIR:-/tmp}/yarvo-desktop-XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { echo "FAIL: install"; exit 1; }
entry=$root$prefix/share/applications/$entry_name
[[ -f "$entry" ]] || { echo "SKIP: this build installs no desktop entry"; exit 77; }

# The command of the entry, its field codes (%f: no file here) left out and the installed program found
# where the installation was staged.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
echo "Exec=$exec_line"
read -ra words <<<"$exec_line"
: >"$work/command"
for word in "${words[@]}"; do
  [[ $word == %* ]] && continue
  [[ $word == /* && -x $root$word ]] && word=$root$word
  printf '%s\n' "$word" >>"$work/command"
done

home=$work/home
mkdir -p "$home"
cd "$home"
if ! env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" COMMAND_FILE="$work/command" \
  timeout 200 bash "$here/on_display.sh" 1024x768x24 bash "$here/desktop_folder_steps.sh"; then
  echo "FAIL: the session's steps did not finish"
  exit 1
fi

data=$home/.local/share/yarvo
status=0
[[ -f "$data/zererore.opt" ]] || { echo "FAIL: no zererore.opt in $data"; status=1; }
compgen -G "$data/AutoSave*.yar" >/dev/null || { echo "FAIL: no auto-saved game in $data"; status=1; }
loose=$(find "$home" -mindepth 1 -maxdepth 1 ! -name .local ! -name .config ! -name .cache)
[[ -z "$loose" ]] || { echo "FAIL: written loose in the home folder: $loose"; status=1; }
outside=$(find "$home/.local" -type f ! -path "$data/*")
[[ -z "$outside" ]] || { echo "FAIL: written under ~/.local beside the data folder: $outside"; status=1; }
echo "in the data folder: $(ls "$data" | tr '\n' ' ')"
((status == 0)) && echo "PASS"
exit $status
