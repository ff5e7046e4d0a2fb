#!/usr/bin/env bash
# Checks that the libraries form one line, each using only what lies below it:
#   game <- engine <- control <- protocol <- gfx <- app <- qt
# (game/variants is part of game, engine/variants of engine; src/main.cpp is the executable and may use all).
# Sources: every #include "dir/..." of a .h/.cpp under src/ names a layer at or below the file's own, and only
# qt includes Qt. CMake: in src/**/CMakeLists.txt a layer's library links only libraries of its layer or
# below, only qt links anything else (Qt), and LINK_INTERFACE_MULTIPLICITY (a cycle's crutch) is absent.
# Lists each offence as "file:line: rule" and fails (exit 1); prints one summary line when all hold.
#   scripts/check_layers.sh [top of the tree holding src/, default the one holding this script]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if [[ ! -d "$top/src" ]]; then
  echo "$top/src is not a folder: no sources to check" >&2
  exit 2
fi
cd "$top"

# The layer table and path helpers both checks share.
layers_awk='
function setup_layers(    names, i) {
  split("game engine control protocol gfx app qt", names, " ")
  for (i = 1; i in names; i++) rank[names[i]] = i
  layer_list = "game, engine, control, protocol, gfx, app, qt"
  library_layer["yarvo_game"] = "game"
  library_layer["yarvo_engine"] = "engine"
  library_layer["yarvo_control"] = "control"
  library_layer["yarvo_protocol"] = "protocol"
  library_layer["yarvo_gfx"] = "gfx"
  library_layer["yarvo_app"] = "app"
  library_layer["yarvo_resources"] = "app"
  library_layer["yarvo_qt"] = "qt"
}
# The layer of a path under src/: "top" for the executable, "" outside every layer.
function layer_of(path,    parts) {
  if (path == "src/main.cpp") return "top"
  split(path, parts, "/")
  if (path ~ /^src\/(game|engine|control|protocol|gfx|app|qt)\//) return parts[2]
  return ""
}
'

# Reads the list of every file under src/ first (to tell where a quoted include resolves), then the sources.
includes_awk='
BEGIN { setup_layers() }
FNR == NR { note_file($0); next }
FNR == 1 { start_file(FILENAME) }
here != "" && here != "top" && /^[ \t]*#[ \t]*include[ \t]*[<"]/ { check_include($0) }

function note_file(path) {
  present[path] = 1
  if (path ~ /\.(h|cpp)$/ && layer_of(path) == "") print path ": lies in no layer (" layer_list ")"
}
function start_file(path) {
  here = layer_of(path)
  folder = path
  sub(/\/[^\/]*$/, "", folder)
}
function check_include(line,    name, quoted, target) {
  sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  quoted = substr(line, 1, 1) == "\""
  name = substr(line, 2)
  sub(/[>"].*/, "", name)
  if (name ~ /^Q[A-Za-z0-9]*(\/|$)/ && here != "qt") {
    offence(here " includes <" name ">: only qt includes Qt")
    return
  }
  if (!quoted) return
  target = layer_of(resolve(name))
  if (target in rank && rank[target] > rank[here]) offence(here " includes " name ": " target " lies above " here)
}
# A quoted include is looked up beside the including file first, then from src/ (the include path).
function resolve(name,    beside) {
  beside = normalize(folder "/" name)
  if (beside in present) return beside
  return normalize("src/" name)
}
function normalize(path,    parts, stack, kept, n, i, out) {
  n = split(path, parts, "/")
  kept = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == ".." && kept > 0) kept--
    else stack[++kept] = parts[i]
  }
  out = ""
  for (i = 1; i <= kept; i++) out = out (i > 1 ? "/" : "") stack[i]
  return out
}
function offence(rule) { print FILENAME ":" FNR ": " rule }
'

# Gathers each target_link_libraries call (it may span lines) and judges its target against what it names.
links_awk='
BEGIN { setup_layers() }
FNR == 1 { call = ""; calling = 0 }
{
  text = $0
  sub(/#.*/, "", text)
  if (text ~ /LINK_INTERFACE_MULTIPLICITY/)
    print FILENAME ":" FNR ": sets LINK_INTERFACE_MULTIPLICITY: libraries in a line need no second pass of the linker"
  if (!calling && match(tolower(text), /target_link_libraries[ \t]*\(/)) {
    calling = 1
    call_line = FNR
    text = substr(text, RSTART + RLENGTH)
  }
  if (!calling) next
  call = call " " text
  if (call ~ /\)/) {
    sub(/\).*/, "", call)
    check_links(call)
    call = ""
    calling = 0
  }
}
function check_links(args,    items, n, i, target, item) {
  gsub(/"/, "", args)
  n = split(args, items, " ")
  target = items[1]
  if (!(target in library_layer)) return
  for (i = 2; i <= n; i++) {
    item = items[i]
    if (item ~ /^(PUBLIC|PRIVATE|INTERFACE|LINK_PUBLIC|LINK_PRIVATE|LINK_INTERFACE_LIBRARIES|debug|optimized|general)$/)
      continue
    judge_link(target, library_layer[target], item)
  }
}
function judge_link(target, own, item,    other) {
  if (item in library_layer) {
    other = library_layer[item]
    if (rank[other] > rank[own]) offence(target " links " item ": " other " lies above " own)
  } else if (own != "qt") {
    offence(target " links " item ": only qt links libraries besides the layers")
  }
}
function offence(rule) { print FILENAME ":" call_line ": " rule }
'

mapfile -t everything < <(find src -type f | LC_ALL=C sort)
mapfile -t sources < <(printf '%s\n' "${everything[@]}" | grep -E '\.(h|cpp)$' || true)
mapfile -t cmake_files < <(printf '%s\n' "${everything[@]}" | grep -E '(^|/)CMakeLists\.txt$' || true)

# Run as plain commands (not in a pipe), so a failing awk stops the script instead of passing as clean.
source_offences=""
if [[ ${#sources[@]} -gt 0 ]]; then
  source_offences=$(awk "$layers_awk$includes_awk" <(printf '%s\n' "${everything[@]}") "${sources[@]}")
fi
link_offences=""
if [[ ${#cmake_files[@]} -gt 0 ]]; then
  link_offences=$(awk "$layers_awk$links_awk" "${cmake_files[@]}")
fi

if [[ -n "$source_offences$link_offences" ]]; then
  echo "Layers broken (game <- engine <- control <- protocol <- gfx <- app <- qt; each uses only what lies below):"
  printf '%s\n' "$source_offences" "$link_offences" | sed -e '/^$/d' -e 's/^/  /'
  exit 1
fi
echo "Layers hold: ${#sources[@]} sources and ${#cmake_files[@]} CMakeLists.txt files under $top/src" \
  "use only what lies below them"
