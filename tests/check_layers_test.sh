#!/usr/bin/env bash
# Runs scripts/check_layers.sh on a small tree written here: clean, or with the faults one case puts in.
#   tests/check_layers_test.sh accepts_clean|detects_upward|detects_hidden_includes|detects_upward_links|
#                              refuses_missing_tree
set -euo pipefail
checker="$(cd "$(dirname "$0")/.." && pwd)/scripts/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# write FILE LINE...: FILE (under the tree) holds exactly these lines; append FILE LINE... adds them.
write() {
  mkdir -p "$(dirname "$work/$1")"
  printf '%s\n' "${@:2}" >"$work/$1"
}
append() { printf '%s\n' "${@:2}" >>"$work/$1"; }

# Every layer using the ones below it in the ways the real tree does, including the allowed edge cases: a
# quoted include found beside the file, a relative one within the layer, a generated header that lies in no
# layer, lower-case system headers starting with q, Qt in qt, a link call over lines with a comment.
write_clean_tree() {
  write src/CMakeLists.txt 'foreach(layer game engine control protocol gfx app qt)' '  add_subdirectory(${layer})' \
    'endforeach()' 'add_executable(yarvo main.cpp)' 'target_link_libraries(yarvo PRIVATE yarvo_qt)'
  write src/game/CMakeLists.txt 'add_library(yarvo_game STATIC board.cpp)'
  write src/engine/CMakeLists.txt 'target_link_libraries(yarvo_engine PUBLIC yarvo_game)'
  write src/control/CMakeLists.txt 'target_link_libraries(yarvo_control PUBLIC yarvo_engine yarvo_game)'
  write src/protocol/CMakeLists.txt 'target_link_libraries(yarvo_protocol PUBLIC yarvo_control)'
  write src/gfx/CMakeLists.txt 'target_link_libraries(yarvo_gfx PUBLIC yarvo_control)'
  write src/app/CMakeLists.txt 'target_link_libraries(yarvo_app' '  PUBLIC yarvo_gfx # the board drawing' \
    '         yarvo_resources)' 'target_link_libraries(yarvo_resources PUBLIC yarvo_game)'
  write src/qt/CMakeLists.txt 'target_link_libraries(yarvo_qt PUBLIC yarvo_app "Qt6::Widgets")'

  write src/game/board.h '#pragma once' '#include <vector>'
  write src/game/board.cpp '#include "game/board.h"' '#include "variants/shatranj_board.h"'
  write src/game/variants/shatranj_board.h '#pragma once' '#include "../board.h"'
  write src/engine/search.h '#pragma once' '#include "game/board.h"'
  write src/engine/variants/shatranj_search.cpp '#include "engine/search.h"' \
    '#include "game/variants/shatranj_board.h"'
  write src/control/flow.h '#pragma once' '#include "engine/search.h"' '#include <queue>' '#include <quadmath.h>'
  write src/protocol/session.h '#pragma once' '#include "control/flow.h"'
  write src/gfx/draw.h '#pragma once' '#include "control/flow.h"'
  write src/app/window.h '#pragma once' '# include "gfx/draw.h"' '#include "control/flow.h"'
  write src/app/window.cpp '#include "app/window.h"' '#include "generated_table.h"'
  write src/qt/main_window.h '#pragma once' '#include "app/window.h"' '#include <QWidget>' \
    '#include <QtCore/QString>'
  write src/main.cpp '#include "qt/main_window.h"'
}

# Runs the checker and expects it to fail naming exactly these offences (in any order).
expect_offences() {
  local output status=0
  output=$(bash "$checker" "$work" 2>&1) || status=$?
  if [[ $status -ne 1 ]]; then
    printf 'expected the checker to fail (exit 1), it gave %s:\n%s\n' "$status" "$output"
    return 1
  fi
  if ! diff -u --label expected --label reported <(printf '%s\n' "$@" | sort) \
    <(sed -n 's/^  //p' <<<"$output" | sort); then
    printf 'checker output:\n%s\n' "$output"
    return 1
  fi
}

accepts_clean() {
  local output
  output=$(bash "$checker" "$work")
  printf '%s\n' "$output"
  [[ $output == "Layers hold: 12 sources and 8 CMakeLists.txt files under $work/src use only what lies below them" ]]
}

detects_upward() {
  append src/game/board.cpp '#include "app/x.h"'
  append src/engine/search.h '#include <QString>'
  append src/control/flow.h '#include "protocol/session.h"'
  expect_offences 'src/game/board.cpp:3: game includes app/x.h: app lies above game' \
    'src/control/flow.h:5: control includes protocol/session.h: protocol lies above control' \
    'src/engine/search.h:3: engine includes <QString>: only qt includes Qt'
}

# Includes that point up in less plain ways, and sources outside every layer.
detects_hidden_includes() {
  append src/control/flow.h '#include "../app/window.h"'
  append src/app/window.cpp '#   include "qt/main_window.h"'
  append src/game/variants/shatranj_board.h '#include <QtCore/QString>'
  append src/engine/variants/shatranj_search.cpp '#include "gfx/draw.h" // for the colours'
  append src/gfx/draw.h '#include <Qt>'
  write src/net/socket.cpp '#include "game/board.h"'
  write src/helpers.h '#pragma once'
  expect_offences 'src/control/flow.h:5: control includes ../app/window.h: app lies above control' \
    'src/app/window.cpp:3: app includes qt/main_window.h: qt lies above app' \
    'src/game/variants/shatranj_board.h:3: game includes <QtCore/QString>: only qt includes Qt' \
    'src/engine/variants/shatranj_search.cpp:3: engine includes gfx/draw.h: gfx lies above engine' \
    'src/gfx/draw.h:3: gfx includes <Qt>: only qt includes Qt' \
    'src/net/socket.cpp: lies in no layer (game, engine, control, protocol, gfx, app, qt)' \
    'src/helpers.h: lies in no layer (game, engine, control, protocol, gfx, app, qt)'
}

# A link may point up from another folder's file, over several lines, or in capitals; only qt links
# libraries besides the layers; no library may ask the linker to go round a cycle.
detects_upward_links() {
  append src/qt/CMakeLists.txt 'target_link_libraries(yarvo_gfx PUBLIC yarvo_app)'
  append src/engine/CMakeLists.txt 'target_link_libraries(yarvo_engine PRIVATE Qt6::Core)'
  append src/game/CMakeLists.txt 'target_link_libraries(yarvo_game' '                      PUBLIC yarvo_control)'
  append src/app/CMakeLists.txt 'TARGET_LINK_LIBRARIES(yarvo_resources PRIVATE yarvo_qt)'
  append src/control/CMakeLists.txt 'set_property(TARGET yarvo_control PROPERTY LINK_INTERFACE_MULTIPLICITY 4)'
  expect_offences 'src/qt/CMakeLists.txt:2: yarvo_gfx links yarvo_app: app lies above gfx' \
    'src/engine/CMakeLists.txt:2: yarvo_engine links Qt6::Core: only qt links libraries besides the layers' \
    'src/game/CMakeLists.txt:2: yarvo_game links yarvo_control: control lies above game' \
    'src/app/CMakeLists.txt:5: yarvo_resources links yarvo_qt: qt lies above app' \
    'src/control/CMakeLists.txt:2: sets LINK_INTERFACE_MULTIPLICITY: libraries in a line need no second pass of the linker'
}

# A tree without src/ is refused with a message, not passed as clean.
refuses_missing_tree() {
  rm -rf "$work/src"
  local output status=0
  output=$(bash "$checker" "$work" 2>&1) || status=$?
  printf '%s\n' "$output"
  [[ $status -eq 2 && $output == "$work/src is not a folder: no sources to check" ]]
}

case ${1:-} in
accepts_clean | detects_upward | detects_hidden_includes | detects_upward_links | refuses_missing_tree)
  write_clean_tree
  "$1"
  ;;
*)
  echo "usage: $0 accepts_clean|detects_upward|detects_hidden_includes|detects_upward_links|refuses_missing_tree" >&2
  exit 2
  ;;
esac
