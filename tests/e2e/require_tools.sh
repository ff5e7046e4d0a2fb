# Sourced by the end-to-end tests that need programs beside this one:
#   require_tools "<Debian packages>" <command> ...
# ends the test as skipped (exit 77), naming the packages, when a command is not installed.
require_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (Debian packages $packages)"
      exit 77
    fi
  done
}
