#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from .clang-format's layout, and
# says which and how to mend it. clang-format 14, as Debian 12 has it: other
# versions lay some constructs out differently.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$tool" ]; then echo "check-format: clang-format-14 is not installed (make deps)"; exit 1; fi
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h' 2>/dev/null || find . -name '*.[ch]pp' -not -path './build*')
bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    "$tool" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
    echo "check-format: these files are not laid out as .clang-format says:"
    printf '  %s\n' "${bad[@]}"
    echo "mend them with: $tool -i ${bad[*]}"
    exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
