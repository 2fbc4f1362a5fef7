#!/usr/bin/env bash
# Unpacks the Debian package and plays it in a real window, with real clicks, from launch into the first night.
# It also prints how long the start took and the most memory used.
# usage: xvfb-run -a -s '-screen 0 1280x1080x24' tests/installed_game.sh [SCREENSHOT.png]
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null; rm -rf "$work"' EXIT
log=$work/state/nightlatch/nightlatch.log

fail() {
    echo "installed game: $1" >&2
    cat "$log" >&2
    exit 1
}

# Waits up to $2 seconds for a line of the log.
logged() {
    for ((tries = $2 * 100; tries > 0; --tries)); do
        grep -qs "$1" "$log" && return
        sleep 0.01
    done
    return 1
}

milliseconds() { echo $((($(date +%s%N) - launched) / 1000000)); }

# Where playtest finds the buttons on the same road, in canvas pixels.
buttons=$(printf '%s\n' 'until UI_Home' 'wait 2' see 'tap Btn_Play' 'wait 2' see 'tap Level_1/Cell' 'wait 12' see |
    build/release/bin/playtest script -)

click() {
    [[ $buttons =~ $1\",\"at\":\"(-?[0-9]+),(-?[0-9]+) ]] || fail "playtest saw no $1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(((540 + BASH_REMATCH[1]) * WIDTH / 1080)) $(((960 - BASH_REMATCH[2]) * HEIGHT / 1920)) \
        mousedown 1 sleep 0.2 mouseup 1
}

cpack --preset release -B "$work/package" >/dev/null
dpkg-deb --extract "$work"/package/*.deb "$work/root"
for file in applications/org.nightlatch.game.desktop icons/hicolor/scalable/apps/nightlatch.svg man/man6/nightlatch.6 \
    metainfo/org.nightlatch.game.metainfo.xml nightlatch/fonts/OFL.txt; do
    [[ -s $work/root/usr/share/$file ]] || { echo "installed game: the package lacks $file" >&2; exit 1; }
done
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/org.nightlatch.game.metainfo.xml" ||
    { echo "installed game: the software centre's description is not valid" >&2; exit 1; }

launched=$(date +%s%N)
env -C / XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" "$work/root/usr/bin/nightlatch" &
game=$!
logged 'First frame' 30 || fail "nothing was drawn"
echo "First frame after $(milliseconds) ms"
logged 'Scene Home' 30 || fail "Home never opened"
echo "Home after $(milliseconds) ms"
window=$(xdotool search --onlyvisible --name '^Nightlatch$')

sleep 3
click Btn_Play
sleep 3
click Level_1/Cell
for _ in {1..15}; do
    logged 'Scene In_Game' 2 && break
    click Btn_Ready
done
logged 'Scene In_Game' 1 || fail "the night never began"

# Steer down into the first lesson's room, and let the night run a little.
sleep 9
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) mousedown 1 sleep 0.1 \
    mousemove_relative 0 $((HEIGHT / 8)) sleep 4 mouseup 1
[[ -z ${1:-} ]] || import -window "$window" "$1"
awk '/VmHWM/ { printf "Peak memory %d MiB\n", $2 / 1024 }' "/proc/$game/status"

kill -TERM $game
wait $game || fail "it did not quit cleanly"
game=
# The profile's saves and the avatars' level are noted at error level too.
if grep ' error: ' "$log" | grep -v -e ' error: save data$' -e ' error: SetLevelIcon : level = '; then
    fail "it logged an error"
fi
[[ -s $work/data/nightlatch/preferences.db && -s $work/data/nightlatch/GameData.json ]] || fail "nothing was saved"
echo "The installed game plays."
