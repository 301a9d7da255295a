#!/usr/bin/env bash
# Installs the build into a temporary folder and checks the install tree as
# a desktop would see it: both programs, the desktop entry, the AppStream
# metainfo, the icons, the file type of saved readings (which must win over
# the other type Debian gives *.vss), the manual pages and the copyright.
#   check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/sadesati bin/sadesati-desktop; do [ -x "$prefix/$f" ] || fail "$f missing"; done
for f in share/man/man1/sadesati.1.gz share/man/man1/sadesati-desktop.1.gz share/doc/sadesati/copyright \
         share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$prefix/$f" ] || fail "$f missing"
done
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "$png missing"
    # PNG header: width and height are the big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Icon='"$id"'$' "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"

# The file type, in a database built from the system's types and ours.
mime=$root/mime
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/sadesati.xml" "$mime/packages/"
update-mime-database "$mime" >/dev/null
ours=$(awk -F: '$2 == "application/x-sadesati-reading" && $3 == "*.vss" {print $1}' "$mime/globs2")
[ -n "$ours" ] || fail "*.vss is not application/x-sadesati-reading"
awk -F: -v ours="$ours" '$3 == "*.vss" && $2 != "application/x-sadesati-reading" && $1 >= ours {bad = 1}
    END {exit bad}' "$mime/globs2" || fail "another type weighs as much as ours for *.vss"
grep -q 'MimeType=application/x-sadesati-reading;' "$prefix/share/applications/$id.desktop" \
    || fail "the desktop entry does not open saved readings"
echo "install tree OK"
