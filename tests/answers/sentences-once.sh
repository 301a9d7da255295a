#!/usr/bin/env bash
# Lists each sentence of wording/Sentences.hpp whose text (each run of it
# between placeholders, 12 characters or longer) is written again somewhere
# else in the program's source: a reading's sentences are written once.
set -euo pipefail
cd "$(dirname "$0")/../.."
found=$(grep -oP '^\s*\{Id::\w+,\s*"\K.*(?="\},)' wording/Sentences.hpp | while IFS= read -r sentence; do
    # The pieces between placeholders, as they would stand in a copy.
    printf '%s\n' "$sentence" | sed 's/%[0-9]/\n/g' | while IFS= read -r piece; do
        piece="$(printf '%s' "$piece" | sed 's/^ *//; s/ *$//')"
        [ ${#piece} -ge 12 ] || continue
        # Only in string literals: comments may speak of a sentence.
        hits=$(grep -rnF --include='*.cpp' --include='*.hpp' -- "$piece" engine reading app atlas online wording report ui cli \
            | grep -v '^wording/Sentences.hpp:' | grep -vE ':[0-9]+:\s*//' | grep -F '"' || true)
        if [ -n "$hits" ]; then
            echo "written again: \"$piece\": $hits"
        fi
    done
done)
if [ -n "$found" ]; then
    printf '%s\n' "$found"
    exit 1
fi
echo "each sentence of wording/Sentences.hpp is written once"
