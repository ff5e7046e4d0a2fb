#!/usr/bin/env bash
# Checks every tracked C++ source against the committed .clang-format without changing it: lists the files
# clang-format would change, shows the start of the changes and fails. Skips (exit 77) where clang-format
# is missing or the tree is not a git checkout (then no file list says what is tracked).
#   scripts/check_format.sh [top of the tree, default the one holding this script]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed: format check skipped"
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "$top is not a git checkout: format check skipped"
  exit 77
fi

# Tracked files deleted in the working tree are not there to check.
sources=()
while IFS= read -r -d '' file; do
  [[ -f "$file" ]] && sources+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
[[ ${#sources[@]} -eq 0 ]] && exit 0

# One clang-format run over all files (a run per file takes a minute on a busy machine); each violation
# is reported as "file:line:column: error: ... [-Wclang-format-violations]".
report=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1) && exit 0
mapfile -t unformatted < <(grep -F -- '-Wclang-format-violations' <<<"$report" | cut -d: -f1 | sort -u)
if [[ ${#unformatted[@]} -eq 0 ]]; then
  echo "$report" | head -n 50
  echo "clang-format failed" >&2
  exit 1
fi
echo "Not formatted with the committed .clang-format (fix with clang-format -i):"
printf '  %s\n' "${unformatted[@]}"
for file in "${unformatted[@]}"; do
  diff -u --label "$file" --label "$file (formatted)" "$file" <(clang-format "$file") || true
done | head -n 200 || true
exit 1
