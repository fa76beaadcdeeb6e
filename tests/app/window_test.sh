#!/usr/bin/env bash
# The real program in a real window: window_test.sh PROGRAM, with a display of 1280 by 1024.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*"
    cat "$work/errors"
    exit 1
}

# Repeats a command until it succeeds.
await() {
    for _ in {1..600}; do
        if "$@"; then return; fi
        sleep 0.1
    done
    fail "waited in vain for: $*"
}

logged() { [[ -f saves/analytics.log && $(grep -c "$1" saves/analytics.log) -ge ${2:-1} ]]; }
find_window() { window=$(xdotool search --onlyvisible --name '^Inkaroo$'); }
click_until() { logged "${@:3}" || ! xdotool mousemove --window "$window" "$1" "$2" click 1; }
escape_until() { logged "$@" || { xdotool key Escape && sleep 1 && false; }; }

# Seconds of processor time that a process has taken.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"; }

# The program must show its refusal in a window until the player quits, then fail with the exit code 1 and these
# words.
refuses_in_window() {
    local status=0
    "${@:2}" 2>errors &
    local copy=$!
    # The game's own window may come and go first.
    sleep 2
    await eval 'refusal=$(xdotool search --all --onlyvisible --pid '"$copy"' --name "^Inkaroo$")'
    kill -0 "$copy" || fail "the refusal did not wait for the player"
    # A card that stands still waits for events: below 5 % of a core.
    local used
    used=$(cpu_seconds "$copy")
    sleep 2
    awk -v before="$used" -v after="$(cpu_seconds "$copy")" 'BEGIN { exit !(after - before < 0.1) }' ||
        fail "the refusal window kept busy while it waited"
    xdotool windowfocus --sync "$refusal" key Escape
    wait "$copy" || status=$?
    [[ $status == 1 ]] && grep -q -- "$1" errors || fail "'${*:2}' should have said '$1' (exit code $status)"
}

# The program must fail with the exit code 1 and these words.
refuses() {
    local status=0
    "${@:2}" 2>errors || status=$?
    [[ $status == 1 ]] && grep -q -- "$1" errors || fail "'${*:2}' should have said '$1' (exit code $status)"
}

"$game" --documents saves --screen 320x480 2>errors &
first=$!
await find_window
# The window is twice as wide as the screen now, which leaves a black bar of 160 on either side.
xdotool windowsize --sync "$window" 640 480 windowfocus "$window"
await click_until 320 30 screen_game_select
await click_until 320 195 'normal screen_level_map'
await escape_until screen_game_select 2

refuses_in_window 'in use' "$game" --documents saves
kill -TERM $first
wait $first || fail "the game did not end cleanly"
[[ ! -e saves/data.db-wal ]] || fail "the save file was not closed"

# A limit on the size of files makes the copies and saves fail, and does not end the game.
(ulimit -f 8 && exec "$game" --documents saves --screen 320x480) 2>errors &
limited=$!
await find_window
sleep 2
kill -TERM $limited
wait $limited || fail "a limit on the size of files ended the game"
grep -q 'cannot copy the saves' errors || fail "the copy that could not be made was not reported"

touch file
refuses_in_window 'cannot be made' "$game" --documents file/saves
refuses_in_window 'cannot be made' "$game" --documents ""
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$game" --documents saves
refuses '--turbo' "$game" --turbo

# An installed game finds its assets, and names the one that is missing.
mkdir -p prefix/bin prefix/share
cp "$game" prefix/bin
cp -rs "$(realpath "$(dirname "$game")/assets")" prefix/share/inkaroo
rm prefix/share/inkaroo/cannon.wav
refuses 'share/inkaroo/cannon.wav is missing' prefix/bin/inkaroo --documents saves
