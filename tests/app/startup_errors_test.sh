#!/usr/bin/env bash
# Every way the game can fail to start gives one message naming the problem and a
# non-zero exit, never a crash.   startup_errors_test.sh MORAQUIL CONTENT_DIR
set -uo pipefail
game="$1"
content="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # expect DESCRIPTION PATTERN -- COMMAND...
    local what="$1" pattern="$2"
    shift 3
    local out rc
    out="$("$@" 2>&1 >/dev/null)"
    rc=$?
    if ((rc == 0 || rc >= 128)) || ! grep -qF -- "$pattern" <<<"$out"; then
        echo "FAIL $what: exit $rc, said: $out"
        failures=$((failures + 1))
    fi
}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cp -r "$content" "$work/content"
printf '<scene>\n  <object>\n</scene>\n' >"$work/content/scenes/StartUp.xml"
cp -r "$content" "$work/missing"
rm "$work/missing/scenes/StartUp.xml"

expect "unknown option" "--bogus" -- "$game" --bogus
expect "bad size" "is not WIDTHxHEIGHT" -- "$game" --size 12x --data "$work/data"
expect "bad server" "is not an http" -- "$game" --server ftp://example --data "$work/data"
expect "unwritable data folder" "/proc/moraquil" -- "$game" --data /proc/moraquil
expect "no content folder" "no content folder" -- "$game" --data "$work/data" --content "$work/none"
expect "malformed scene" "StartUp.xml:3:" -- "$game" --data "$work/data" --content "$work/content"
expect "missing scene" "StartUp.xml: missing file" -- "$game" --data "$work/data" --content "$work/missing"
expect "no display" "no display" -- env SDL_VIDEODRIVER=nothing "$game" --data "$work/data"
exit $((failures > 0))
