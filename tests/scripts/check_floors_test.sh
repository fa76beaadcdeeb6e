#!/usr/bin/env bash
# The floors refuse an include past them in either form, and take what lies within them, on a copy of the sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/scripts"
cp "$root/scripts/check-floors" "$copy/scripts/"
cp -r "$root/src" "$root/tools" "$copy/"

failed=0
# A new file in that folder, the include it holds, and what the floors say of it.
while IFS='|' read -r file include verdict; do
    echo "$include" >"$copy/$file"
    if "$copy/scripts/check-floors" >/dev/null; then said=passes; else said=fails; fi
    rm "$copy/$file"
    [[ $said == "$verdict" ]] || {
        echo "FAILED: $file with $include $said"
        failed=1
    }
done <<'CASES'
src/engine/probe.h|#include <app/game.h>|fails
src/engine/probe.h|#include "app/game.h"|fails
src/screens/probe.h|#include <platform/desktop/window.h>|fails
src/engine/probe.h|#include <SDL.h>|fails
src/engine/probe.h|#include <map>|passes
src/app/probe.h|#include <engine/geometry.h>|passes
tools/bake/baker/probe.h|#include <store/keys.h>|fails
tools/bake/baker/probe.h|#include "store/keys.h"|fails
tools/bake/baker/probe.h|#include <engine/geometry.h>|passes
tools/play/driver/probe.h|#include <cast/rig.h>|fails
tools/play/driver/probe.h|#include <gmock/gmock.h>|passes
CASES
exit $failed
