#!/usr/bin/env bash
# Installs a built tree into a temporary DESTDIR (or packs it as a .deb) and checks one part of the result.
#   tests/install/install_test.sh <build dir> desktop_entry|metainfo|icons|man_page|engine_entry|debian_package
# Exits 77 (skipped) when the case's checker is not installed.
set -euo pipefail
build=$1
case_name=$2
prefix=/usr/local
app_id=io.github.yarvo.YarvoChess
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null || {
    echo "skipped: $1 is not installed (Debian package $2)"
    exit 77
  }
}
install_tree() { DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/install.log"; }

# png_size FILE: "width height" from the PNG header.
png_size() {
  [[ "$(od -An -c -j1 -N3 "$1" | tr -d ' ')" == PNG ]] || fail "$1 is not a PNG"
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, \
                                           $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# check_engine_entry FILE BINARY: the XBoard engine description starts BINARY in engine mode.
check_engine_entry() {
  [[ -f "$1" ]] || fail "no engine description at $1"
  mapfile -t lines <"$1"
  [[ "${lines[0]}" == "plugin spec 0.0" ]] || fail "first line of $1 is '${lines[0]}'"
  [[ "${lines[1]}" == "$2 -w" ]] || fail "engine command in $1 is '${lines[1]}', not '$2 -w'"
  [[ ",${lines[2]}," == *,chess,* ]] || fail "$1 does not list chess among its games: '${lines[2]}'"
}

case "$case_name" in
desktop_entry)
  need desktop-file-validate desktop-file-utils
  install_tree
  entry="$root$prefix/share/applications/$app_id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  grep -qx "Exec=$prefix/bin/yarvo %f" "$entry" || fail "$entry does not start $prefix/bin/yarvo"
  grep -qx "Icon=$app_id" "$entry" || fail "$entry does not name the icon $app_id"
  grep -qx "Categories=Game;BoardGame;" "$entry" || fail "$entry is not in Game;BoardGame;"
  ;;
metainfo)
  need appstreamcli appstream
  install_tree
  metainfo="$root$prefix/share/metainfo/$app_id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not launch $app_id.desktop"
  ;;
icons)
  install_tree
  for size in 16 32 48 64 128 256; do
    icon="$root$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] || fail "no icon at $icon"
    [[ "$(png_size "$icon")" == "$size $size" ]] || fail "$icon is $(png_size "$icon"), not $size x $size"
  done
  ;;
man_page)
  need groff groff-base
  install_tree
  page="$root$prefix/share/man/man6/yarvo.6"
  [[ -f "$page" ]] || fail "no man page at $page"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z "$warnings" ]] || fail "groff warns about $page: $warnings"
  if command -v man >/dev/null; then
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")
    [[ ! -s "$work/man.err" ]] || fail "man warns about $page: $(cat "$work/man.err")"
    for part in SYNOPSIS -winboard .pgn zererore.opt "ENGINE MODE UNDER XBOARD" -firstProtocolVersion; do
      [[ "$text" == *"$part"* ]] || fail "the rendered man page lacks '$part'"
    done
  fi
  ;;
engine_entry)
  install_tree
  check_engine_entry "$root$prefix/share/games/plugins/xboard/yarvo.eng" "$prefix/bin/yarvo"
  binary="$root$prefix/bin/yarvo"
  [[ -x "$binary" ]] || fail "the engine description names $prefix/bin/yarvo, which was not installed"
  # The installed program takes the command line XBoard gives it, and ends on the host's quit.
  (cd "$work" && printf 'new\nquit\n' | timeout 60 "$binary" -w >"$work/engine.out") ||
    fail "the installed engine did not end cleanly on quit"
  ;;
debian_package)
  need dpkg-deb dpkg
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
  package=$(find "$work/package" -maxdepth 1 -name 'yarvo_*.deb' -print -quit)
  [[ -n "$package" ]] || fail "cpack made no yarvo_*.deb: $(cat "$work/cpack.log")"
  [[ "$(dpkg-deb -f "$package" Section)" == games ]] || fail "$package is not in section games"
  [[ -n "$(dpkg-deb -f "$package" Maintainer)" ]] || fail "$package names no maintainer"
  listing=$(dpkg-deb -c "$package")
  for file in /usr/bin/yarvo /usr/share/man/man6/yarvo.6 /usr/share/games/plugins/xboard/yarvo.eng; do
    [[ "$listing" == *" .$file"* ]] || fail "$package lacks $file"
  done
  if grep -q '^YARVO_GUI:BOOL=ON' "$build/CMakeCache.txt"; then
    [[ "$(dpkg-deb -f "$package" Depends)" == *libqt6widgets6* ]] || fail "$package does not depend on Qt 6"
    for file in "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
      "/usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
      [[ "$listing" == *" .$file"* ]] || fail "$package lacks $file"
    done
  fi
  dpkg-deb -x "$package" "$work/unpacked"
  check_engine_entry "$work/unpacked/usr/share/games/plugins/xboard/yarvo.eng" /usr/bin/yarvo
  # XBoard lists only engine descriptions newer than its settings file, so installing must renew it.
  dpkg-deb -e "$package" "$work/control"
  [[ -x "$work/control/postinst" ]] || fail "$package has no postinst script"
  grep -q 'touch "/usr/share/games/plugins/xboard/yarvo.eng"' "$work/control/postinst" ||
    fail "$package does not renew the engine description's time on installation"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
