#!/usr/bin/env bash
# Runs the real game under Xvfb and, while it runs, puts something else where its settings file
# is: a FIFO, a link to a device node, a folder with a file in it, a link to another program's
# file. Each time a setting change (the panel's "fewer exits") and a quit (Ctrl+Q or SIGTERM) finish within a second, the
# run is counted in the store, what the link names stays as it was, and one line says the
# setting could not be saved.
#
# usage: tests/settings_swaps.sh <roadshift binary>
# Needs Xvfb and xdotool. The device node is made in the test's own folder (with the numbers of
# the null device), never one of the system's; without the right to make one that case is skipped.
set -euo pipefail

binary=$(realpath "${1:?usage: settings_swaps.sh <roadshift binary>}")
title="Roadshift v1.00"
budget_ms=1000

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "swaps: $tool is missing" >&2; exit 1; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/roadshift-swaps.XXXXXX")
xvfb_pid=""
game_pid=""
passed=0
cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if ((passed)); then rm -rf "$tmp"; else echo "swaps: kept $tmp" >&2; fi
}
trap cleanup EXIT

fail() {
    echo "swaps: FAIL: $*" >&2
    [[ -s $tmp/game.log ]] && { echo "--- game output ---" >&2; cat "$tmp/game.log" >&2; }
    exit 1
}

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$tmp" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM

now_ms() { echo $(($(date +%s%N) / 1000000)); }

game_gone() {
    local state
    state=$(awk '{print $3}' "/proc/$game_pid/stat" 2>/dev/null) || return 0
    [[ $state == Z ]]
}

# Every name under $1 with its kind, mode, size and time: any change to any of them shows.
snapshot() { (cd "$1" && find . -printf '%p %y %m %s %T@ %D:%i\n' | sort); }

can_make_nodes=1
mknod "$tmp/probe" c 1 3 2>/dev/null || can_make_nodes=0
rm -f "$tmp/probe"

for kind in fifo "device link" folder "foreign link"; do
    for quit in ctrl+q SIGTERM; do
        scenario="speech.conf becomes a $kind, quit by $quit"
        if [[ $kind == "device link" ]] && ((!can_make_nodes)); then
            echo "swaps: skipped $scenario (no device node can be made here)"
            continue
        fi
        home=$tmp/home-${kind// /-}-$quit
        outside=$tmp/outside-${kind// /-}-$quit
        mkdir -p "$home/rdshfv1" "$home/roadshift" "$outside"
        printf '[%%General]\nexecuted=" 41"\ntotalgames=" 12"\ntbpass=" 300"\n' \
            >"$home/rdshfv1/rdshfv1.conf"
        printf '[General]\nverbosity=brief\nexits=3\n' >"$home/roadshift/speech.conf"
        printf "alias ll='ls -l'\nexport EDITOR=vi\nif [ -f ~/.x ]; then . ~/.x; fi\n" \
            >"$outside/profile"
        cp "$outside/profile" "$tmp/profile.before"
        mknod_done=0
        if [[ $kind == "device link" ]]; then mknod "$outside/null" c 1 3 && mknod_done=1; fi

        PULSE_SERVER=unix:$tmp/no-sound-server LANGUAGE=en XDG_CONFIG_HOME=$home \
            QT_QPA_PLATFORM=xcb "$binary" >"$tmp/game.log" 2>&1 &
        game_pid=$!
        wid=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game_pid" \
            --name "^$title\$" | head -n 1) || true
        [[ -n $wid ]] || fail "$scenario: no window within 20 s"

        # The swap, while the game runs.
        settings=$home/roadshift/speech.conf
        rm -f "$settings"
        case $kind in
        fifo) mkfifo "$settings" ;;
        "device link") ln -s "$outside/null" "$settings" ;;
        folder) mkdir "$settings" && echo "someone's file" >"$settings/kept" ;;
        "foreign link") ln -s "$outside/profile" "$settings" ;;
        esac
        outside_before=$(snapshot "$outside")

        # The panel's "<" (fewer exits) saves the difficulty at once; the time counts from the
        # click's end, and a change that waits holds back the quit behind it.
        timeout 5 xdotool mousemove --window "$wid" 90 410 click 1 ||
            fail "$scenario: xdotool could not click"
        start=$(now_ms)
        if [[ $quit == ctrl+q ]]; then
            timeout 5 xdotool windowfocus --sync "$wid" key ctrl+q 2>/dev/null ||
                fail "$scenario: xdotool could not type"
        else
            # SIGTERM once the change is made: its line is out.
            for ((tries = 100; tries > 0; --tries)); do
                grep -q "settings could not be saved" "$tmp/game.log" && break
                sleep 0.01
            done
            kill -TERM "$game_pid"
        fi
        for ((tries = 300; tries > 0; --tries)); do
            game_gone && break
            sleep 0.01
        done
        took=$(($(now_ms) - start))
        game_gone || fail "$scenario: the game did not end within 3 s"
        rc=0
        wait "$game_pid" || rc=$?
        game_pid=""
        ((rc == 0)) || fail "$scenario: the game ended with status $rc"
        ((took < budget_ms)) || fail "$scenario: the change and the quit took $took ms"

        grep -q '^executed=" 42"$' "$home/rdshfv1/rdshfv1.conf" ||
            fail "$scenario: the run was not counted: $(cat "$home/rdshfv1/rdshfv1.conf")"
        [[ $(snapshot "$outside") == "$outside_before" ]] ||
            fail "$scenario: something outside the game's folders changed"
        cmp -s "$outside/profile" "$tmp/profile.before" || fail "$scenario: the foreign file changed"
        if ((mknod_done)); then
            [[ -c $outside/null ]] || fail "$scenario: the device node is no longer one"
        fi
        case $kind in
        fifo) [[ -p $settings ]] || fail "$scenario: the FIFO is gone" ;;
        folder) [[ -f $settings/kept ]] || fail "$scenario: the folder's file is gone" ;;
        *) [[ -L $settings ]] || fail "$scenario: the link is gone" ;;
        esac
        beside=$(cd "$home/roadshift" && find . -mindepth 1 -maxdepth 1 ! -name speech.conf)
        [[ -z $beside ]] || fail "$scenario: left beside the settings: $beside"
        said=$(grep -v -e '^QStandardPaths:' -e '^roadshift: playing without sound' "$tmp/game.log" ||
            true)
        [[ $(grep -c . <<<"$said") == 1 && $said == *"settings could not be saved"*speech.conf* ]] ||
            fail "$scenario: expected one line about the settings, got: $said"
        echo "swaps: ok $scenario ($took ms)"
    done
done

passed=1
echo "swaps: all scenarios passed"
