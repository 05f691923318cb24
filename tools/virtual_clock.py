#!/usr/bin/env python3
"""Reads what tools/orca_listen.sh printed and tells, game by game, how long a listener would
have taken: each key costs a reaction time plus the time its speech takes at a listener's pace.

usage: tools/virtual_clock.py [--wpm 180] [--react 1.0] [--limit 50] [--warnings] OUTPUT

The clock of a game starts when the new game's sentence has been heard. For each key after it,
the key is pressed REACT seconds after the speech before it was heard, and its own speech takes
its words at WPM. A move that brings the road to an exit ("... reached") wins at the moment it is
pressed: the game counts as won within the countdown when that moment comes before LIMIT.
With --warnings, an untimed game is accounted as if the countdown's warnings at 10 and 5 seconds
("10 seconds.", "5 seconds.") had been heard too.
Words are counted as the harness counts them: whitespace-separated, per utterance.
"""
import argparse
import re
import sys

MOVE_KEYS = {"space", "Return", "r", "shift+r", "R"}


def words(line):
    return len(line.split())


def parse(path):
    """Yields (key, [utterances]) in order."""
    key = None
    said = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.rstrip("\n")
            m = re.match(r"^--- (?:key (\S+)|(keys:\S+))", line)
            if m:
                if key is not None:
                    yield key, said
                key = m.group(1) or m.group(2)
                said = []
            elif line.startswith("  said: ") and key is not None:
                said.append(line[len("  said: "):].strip())
    if key is not None:
        yield key, said


def games(path):
    """Splits the keys into games: each starts with the key whose speech says "New game"."""
    game = None
    for key, said in parse(path):
        starts = next((i for i, s in enumerate(said) if s.startswith("New game")), None)
        if starts is not None:
            if game:
                yield game
            game = {"start": key, "opening": said[starts:], "before": said[:starts], "keys": []}
        elif game is not None:
            game["keys"].append((key, said))
    if game:
        yield game


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--wpm", type=float, default=180.0)
    ap.add_argument("--react", type=float, default=1.0)
    ap.add_argument("--limit", type=float, default=50.0)
    ap.add_argument("--warnings", action="store_true")
    ap.add_argument("--quiet", action="store_true", help="only each game's summary")
    a = ap.parse_args()
    per_word = 60.0 / a.wpm

    for n, g in enumerate(games(a.output), 1):
        opening = sum(words(s) for s in g["opening"])
        print(f"game {n}: new game, {opening} words ({opening * per_word:.1f} s, not on the clock)")
        for s in g["opening"]:
            print(f"    {s}")
        clock = 0.0
        total_words = opening
        words_before_move = opening
        moved = False
        moves = 0
        keys = 0
        reached = None
        result = None
        warned = set()
        for key, said in g["keys"]:
            if result:
                break
            # A batch ("keys:2,3", a jump's two digits) costs a reaction per key.
            count = len(key.split(",")) if key.startswith("keys:") else 1
            keys += count
            pressed = clock + a.react * count
            w = sum(words(s) for s in said)
            if a.warnings:
                for at, sentence in ((40.0, "10 seconds."), (45.0, "5 seconds.")):
                    if at not in warned and pressed >= at:
                        warned.add(at)
                        w += words(sentence)
            if key in MOVE_KEYS and not moved:
                moved = True
            if not moved:
                words_before_move += w
            if key in MOVE_KEYS and any(not s.startswith(("Cannot", "No ")) for s in said):
                moves += 1
            total_words += w
            clock = pressed + w * per_word
            text = " | ".join(said)
            if not a.quiet:
                print(f"  {pressed:6.1f} s  {key:8} {w:3d} words -> {clock:6.1f} s  {text}")
            # W's advice foretells an exit ("...; Exit 4 5 reached!."): only a move's answer,
            # or W's first sentence (where the road stops now), tells one reached.
            told = said if key in MOVE_KEYS else said[:1] if key.lower() == "w" else []
            if reached is None and any("reached" in s for s in told):
                reached = pressed
            if any(s.startswith("You won") for s in said):
                result = "won"
            elif any(s.startswith("You lost") for s in said):
                result = "lost"
        verdict = "no exit reached"
        if reached is not None:
            verdict = (f"exit reached at {reached:.1f} s: "
                       f"{'within' if reached <= a.limit else 'past'} {a.limit:g} s")
        print(f"  => keys {keys}, moves {moves}, words before the first move {words_before_move}, "
              f"in all {total_words}; {verdict}; drive: {result or 'not heard'}")


if __name__ == "__main__":
    sys.exit(main())
