#!/usr/bin/env bash
# What a desktop reads of the game, installed to a prefix of its own: desktop_test.sh BUILD_FOLDER. Offline, as in CI.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --component desktop --prefix "$prefix" >/dev/null
share=$prefix/share

fail() {
    echo "FAILED: $*"
    exit 1
}

entry=$(echo "$share"/applications/*.desktop)
# Its hints, such as a missing main category, count as faults too.
hints=$(desktop-file-validate "$entry") && [[ -z $hints ]] || fail "$hints"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml
grep -qx "Exec=$prefix/bin/inkaroo" "$entry" || fail "the entry does not start the game installed in $prefix"

# Each size's folder holds a picture of that size, and the theme requires 48 x 48.
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $share/icons/hicolor/48x48/apps/$icon.png && -f $share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "the icon $icon is missing"
for picture in "$share"/icons/hicolor/*x*/apps/"$icon".png; do
    size=$(basename "$(dirname "$(dirname "$picture")")")
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$picture")
    [[ ${width}x$height == "$size" ]] || fail "the $size icon is $width x $height"
done
