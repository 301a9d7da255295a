#!/usr/bin/env bash
# Records what the command line answers for each argument list of cases.txt
# (standard output, standard error and exit status, and the text of the
# reports that --pdf writes), or compares two such records.
#   tests/answers/answers.sh record BINARY FOLDER
#   tests/answers/answers.sh compare FOLDER_BEFORE FOLDER_AFTER
# and the same for the pictures of the windows (ui_screens, offscreen):
#   tests/answers/answers.sh pictures UI_SCREENS FOLDER
#   tests/answers/answers.sh compare-pictures FOLDER_BEFORE FOLDER_AFTER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

case "${1:-}" in
record)
    bin="$(realpath "$2")"; out="$3"
    mkdir -p "$out"
    DIR="$(mktemp -d)"; trap 'rm -rf "$DIR"' EXIT
    export DIR TZ=UTC LC_ALL=C.UTF-8
    n=0
    while IFS= read -r line; do
        [[ -z "$line" || "$line" == \#* ]] && continue
        n=$((n + 1)); k=$(printf '%03d' "$n")
        printf '%s\n' "$line" >"$out/$k.args"
        eval "set -- $line"
        set +e
        (cd "$DIR" && "$bin" "$@") >"$out/$k.out" 2>"$out/$k.err"
        echo $? >"$out/$k.rc"
        set -e
        # The temporary folder's name varies from run to run.
        sed -i "s#$DIR#\${DIR}#g" "$out/$k.out" "$out/$k.err"
    done <"$here/cases.txt"
    # The printed report of a few readings, as text.
    m=0
    for args in \
        'reading --name "Ravi" --birth-date 1990-03-11 --birth-time 22:30 --birth-zone -5:-30 --birth-lon 83:1E --birth-lat 25:19N --now-date 2026-12-13 --now-time 10:00' \
        'reading --name "Sita" --birth-date 1980-05-20 --birth-time 14:10 --birth-place Varanasi --now-date 2026-12-13 --now-time 10:00 --now-place Mumbai --ephemeris precise' \
        'timeline --moon-sign Kanya --now-date 2026-12-13 --now-time 10:00'; do
        m=$((m + 1))
        eval "set -- $args"
        if QT_QPA_PLATFORM=offscreen "$bin" "$@" --pdf "$DIR/r$m.pdf" >/dev/null 2>&1 && [ -s "$DIR/r$m.pdf" ]; then
            pdftotext -layout "$DIR/r$m.pdf" - | grep -v "^ *Made on\|Report made" >"$out/pdf$m.txt" || true
        else
            echo "no pdf" >"$out/pdf$m.txt"
        fi
    done
    echo "recorded $n answers and $m reports in $out"
    ;;
pictures)
    QT_QPA_PLATFORM=offscreen "$2" "$3" >/dev/null 2>&1
    echo "drew $(ls "$3" | wc -l) pictures in $3"
    ;;
compare-pictures)
    status=0
    for before in "$2"/*.png; do
        after="$3/$(basename "$before")"
        if [ ! -f "$after" ]; then echo "missing: $(basename "$before")"; status=1; continue; fi
        pixels=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
        [ "$pixels" = "0" ] || { echo "$(basename "$before"): $pixels pixels differ"; status=1; }
    done
    [ $status = 0 ] && echo "the same, pixel for pixel"
    exit $status
    ;;
compare)
    if diff -ru "$2" "$3"; then echo "the same, answer for answer"; else exit 1; fi
    ;;
*)
    sed -n '2,10p' "$0"; exit 2 ;;
esac
