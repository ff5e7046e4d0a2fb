#!/usr/bin/env bash
# Installs a built tree into a temporary DESTDIR (or packs it as a .deb) and checks one part of the result.
#   tests/install/install_test.sh <build dir> desktop_entry|metainfo|icons|man_page|engine_entry|debian_package|
#                                 debian_lintian
# Exits 77 (skipped) when the case's checker is not installed. The program goes to games/ under the prefix,
# as Debian keeps games.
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
# The build's one version, as CMake holds it.
project_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt"; }

# make_package: packs the build as a .deb into $work/package and sets $package to it.
make_package() {
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
  package=$(find "$work/package" -maxdepth 1 -name 'yarvo_*.deb' -print -quit)
  [[ -n "$package" ]] || fail "cpack made no yarvo_*.deb: $(cat "$work/cpack.log")"
}

# check_gzip_n FILE: compressed with gzip -n, which leaves the original name and time out of the header.
check_gzip_n() {
  gzip -t "$1" 2>/dev/null || fail "$1 is not a whole gzip file"
  read -r -a header < <(od -An -tu1 -N8 "$1")
  ((header[3] & 8)) && fail "$1 keeps the original file name (not gzip -n)"
  [[ "${header[*]:4:4}" == "0 0 0 0" ]] || fail "$1 keeps a time stamp (not gzip -n)"
  return 0
}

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
  grep -qx "Exec=$prefix/games/yarvo --data-folder %f" "$entry" ||
    fail "$entry does not start $prefix/games/yarvo in its data folder"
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
  grep -q "<release version=\"$(project_version)\"" "$metainfo" ||
    fail "$metainfo does not release version $(project_version)"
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
  packed="$root$prefix/share/man/man6/yarvo.6.gz"
  [[ -f "$packed" ]] || fail "no compressed man page at $packed"
  [[ ! -e "${packed%.gz}" ]] || fail "an uncompressed man page is installed beside $packed"
  check_gzip_n "$packed"
  page="$work/yarvo.6"
  gzip -dc "$packed" >"$page"
  grep -q "^\.TH YARVO 6 [0-9-]* \"Yarvo Chess $(project_version)\"" "$page" ||
    fail "the man page does not name version $(project_version): $(head -1 "$page")"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z "$warnings" ]] || fail "groff warns about $page: $warnings"
  if command -v man >/dev/null; then
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")
    [[ ! -s "$work/man.err" ]] || fail "man warns about $page: $(cat "$work/man.err")"
    for part in SYNOPSIS -winboard --version .pgn zererore.opt "ENGINE MODE UNDER XBOARD" -firstProtocolVersion; do
      [[ "$text" == *"$part"* ]] || fail "the rendered man page lacks '$part'"
    done
  fi
  ;;
engine_entry)
  install_tree
  check_engine_entry "$root$prefix/share/games/plugins/xboard/yarvo.eng" "$prefix/games/yarvo"
  binary="$root$prefix/games/yarvo"
  [[ -x "$binary" ]] || fail "the engine description names $prefix/games/yarvo, which was not installed"
  # The installed program takes the command line XBoard gives it, and ends on the host's quit.
  (cd "$work" && printf 'new\nquit\n' | timeout 60 "$binary" -w >"$work/engine.out") ||
    fail "the installed engine did not end cleanly on quit"
  # yarvo-uci is the same program as a UCI engine, for hosts that take a path without arguments.
  uci="$root$prefix/games/yarvo-uci"
  [[ -x "$uci" ]] || fail "no $prefix/games/yarvo-uci was installed"
  (cd "$work" && printf 'uci\nquit\n' | timeout 60 "$uci" >"$work/uci.out") || fail "yarvo-uci did not end on quit"
  grep -qx uciok "$work/uci.out" || fail "yarvo-uci did not answer uci: $(cat "$work/uci.out")"
  ;;
debian_package)
  need dpkg-deb dpkg
  make_package
  version=$(dpkg-deb -f "$package" Version)
  [[ "$version" == "$(project_version)" ]] || fail "$package is version $version, not $(project_version)"
  [[ "$(dpkg-deb -f "$package" Section)" == games ]] || fail "$package is not in section games"
  [[ -n "$(dpkg-deb -f "$package" Maintainer)" ]] || fail "$package names no maintainer"
  listing=$(dpkg-deb -c "$package")
  for file in /usr/games/yarvo /usr/share/man/man6/yarvo.6.gz /usr/share/games/plugins/xboard/yarvo.eng \
    /usr/share/doc/yarvo/copyright /usr/share/doc/yarvo/changelog.gz; do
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
  [[ ! -e "$work/unpacked/usr/bin" ]] || fail "$package installs into /usr/bin as well"
  check_engine_entry "$work/unpacked/usr/share/games/plugins/xboard/yarvo.eng" /usr/games/yarvo
  # One version everywhere: the package, the program itself (with no display) and the AppStream release.
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/unpacked/usr/games/yarvo" --version) ||
    fail "the packed program's --version failed"
  [[ "$shown" == "Yarvo Chess $version" ]] || fail "the packed program says '$shown', the package $version"
  if grep -q '^YARVO_GUI:BOOL=ON' "$build/CMakeCache.txt"; then
    grep -qx "Exec=/usr/games/yarvo --data-folder %f" "$work/unpacked/usr/share/applications/$app_id.desktop" ||
      fail "the packed desktop entry does not start /usr/games/yarvo"
    grep -q "<release version=\"$version\"" "$work/unpacked/usr/share/metainfo/$app_id.metainfo.xml" ||
      fail "the packed AppStream metainfo does not release version $version"
  fi
  copyright="$work/unpacked/usr/share/doc/yarvo/copyright"
  [[ "$(head -1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "$copyright is not in the machine-readable format"
  for packed in usr/share/man/man6/yarvo.6.gz usr/share/doc/yarvo/changelog.gz; do
    check_gzip_n "$work/unpacked/$packed"
  done
  [[ "$(gzip -dc "$work/unpacked/usr/share/doc/yarvo/changelog.gz" | head -1)" == "yarvo ($version) "* ]] ||
    fail "the changelog's first entry is not version $version"
  # XBoard lists only engine descriptions newer than its settings file, so installing must renew it.
  dpkg-deb -e "$package" "$work/control"
  [[ -x "$work/control/postinst" ]] || fail "$package has no postinst script"
  grep -q 'touch "/usr/share/games/plugins/xboard/yarvo.eng"' "$work/control/postinst" ||
    fail "$package does not renew the engine description's time on installation"
  ;;
debian_lintian)
  need lintian lintian
  need dpkg-deb dpkg
  make_package
  # Errors fail the case; warnings and notes are shown for the log.
  lintian --display-info --pedantic --tag-display-limit 0 --fail-on error "$package" \
    >"$work/lintian.log" 2>&1 || fail "lintian reports errors in $package: $(cat "$work/lintian.log")"
  cat "$work/lintian.log"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "ok: $case_name"
