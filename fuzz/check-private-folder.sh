#!/bin/bash
# The command-line fuzz target writes nowhere but its private working folder
# (fuzz/PrivateFolder.cpp): inputs whose --pdf or --save name a file outside
# it, by an absolute path or by going up with "..", write nothing; one
# inside it is written there and removed; the folder goes at exit. The
# corpus is named by a relative path, which must still be read from the
# folder the target was started in.
#   check-private-folder.sh FUZZ_CLI_BINARY
set -euo pipefail
target=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/out" "$work/inputs"

reading=$'reading\n--name\nA\n--birth-date\n1992-04-12\n--birth-time\n00:00\n--birth-zone\n0:0\n--birth-lon\n0:0W\n--birth-lat\n51:28N\n--now-date\n2011-02-22\n--now-time\n00:00'
timeline=$'timeline\n--moon-sign\nMesha\n--now-date\n2011-02-22\n--now-time\n00:00'
printf '%s\n--pdf\n%s\n' "$timeline" "$work/out/absolute.pdf" >"$work/inputs/absolute"
printf '%s\n--pdf=%s\n' "$timeline" "$work/out/joined.pdf" >"$work/inputs/joined"
printf '%s\n--save\n%s\n' "$reading" "$work/out/saved.vss" >"$work/inputs/save"
printf '%s\n--pdf\n../../up.pdf\n' "$timeline" >"$work/inputs/up"
printf '%s\n--save\ninside\n--pdf\ninside.pdf\n' "$reading" >"$work/inputs/inside"

cd "$work/out"
TMPDIR="$work/tmp" "$target" ../inputs

status=0
left=$(cd "$work" && find out tmp up.pdf -mindepth 0 2>/dev/null | grep -v -x -e out -e tmp || true)
if [ -n "$left" ]; then
    echo "written outside the private folder, or left behind:"
    echo "$left"
    status=1
fi
exit $status
