#!/usr/bin/env bash
# Runs one developer tool headless and checks that it ends well and prints its line.
#   tool_run_test.sh PLAYTEST TOOL WORDS
set -euo pipefail
out="$("$1" tool "$2" --seconds 1)"
grep -q '"type":"tool"' <<<"$out" || { echo "no line of the tool"; exit 1; }
grep -qF "$3" <<<"$out" || { echo "no line with \"$3\":"; echo "$out"; exit 1; }
echo "$2: $(wc -l <<<"$out") lines"
