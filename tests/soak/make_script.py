#!/usr/bin/env python3
"""Writes the soak script: a headless run that plays LEVELS levels across every language
that has boards, as a player would: level starts, a traced word, hints, restarts, the
way back to the menus, language switches and daily puzzles, each level solved to its
end. The game's own counters are checked on the way (hints, completions), the
interstitial after every third completion is closed, the rating prompt is answered.

  make_script.py --boards DIR --config categories.json [--levels 500] > soak.script

Marks are scene dumps into named pipes that tests/soak/measure.py holds open: the game
waits at each until the memory is read (after the first level, every --mark-every
levels, at the end). A dump draws nothing, so no renderer or text texture enters the
figures; a headless run draws only for screenshots.
"""
import argparse
import json
import os
import sys


def board_words(path):
    with open(path, encoding="utf-8") as f:
        fields = f.read().split(",")
    return fields[2].split("_") if len(fields) >= 4 else []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--boards", required=True, help="folder of board files: <lang>/<Category>_<index>")
    ap.add_argument("--config", required=True, help="categories.json")
    ap.add_argument("--levels", type=int, default=500)
    ap.add_argument("--per-language", type=int, default=25, help="levels before the next language switch")
    ap.add_argument("--mark-every", type=int, default=50, help="a memory mark every this many levels")
    args = ap.parse_args()

    config = json.load(open(args.config, encoding="utf-8"))
    hints = config.get("startingHints", 0)
    ad_every = config.get("adLevelCompleteAmount", 0)
    daily_count = config.get("dailyPuzzle", {}).get("levels", 0)
    languages = sorted(d for d in os.listdir(args.boards) if os.path.isdir(os.path.join(args.boards, d)))

    # The levels each language has a board for, in the order of the categories.
    levels = {}
    daily_ok = {}
    for lang in languages:
        have = set(os.listdir(os.path.join(args.boards, lang)))
        order = []
        for c in config.get("categories", []):
            for i in range(c.get("levels", 0)):
                board_id = f"{c['name']}_{i}".replace(" ", "_")
                if board_id in have:
                    order.append((c["name"], i, board_id))
        levels[lang] = order
        # The daily button draws any index of the pool: only a whole pool is played.
        daily_ok[lang] = daily_count > 0 and all(f"DailyPuzzle_{i}" in have for i in range(daily_count))
    languages = [l for l in languages if levels[l]]
    if not languages:
        sys.exit("no boards for any configured category")

    category_levels = {c["name"]: c.get("levels", 0) for c in config.get("categories", [])}
    done = set()  # level keys completed
    done_in = {}  # (language, category) -> levels completed

    out = ["# The soak run (written by tests/soak/make_script.py).", "frames 2"]
    completed = 0
    ads_countdown = ad_every
    next_level = {lang: 0 for lang in languages}
    played_here = 0
    lang_index = 0

    def after_completion():
        nonlocal completed, ads_countdown, hints
        completed += 1
        ads_countdown -= 1
        if ad_every > 0 and ads_countdown <= 0:
            # The interstitial comes up over the completion overlay; the player closes it.
            ads_countdown = ad_every
            out.extend(["wait 800", "expect active AdFullScreen", "click AdCloseButton"])
        out.append("settle")
        out.append(f"expect hints {hints}")
        if completed == 1:
            out.append("dump soak-first-level.fifo")
        elif args.mark_every and completed % args.mark_every == 0 and completed < args.levels:
            out.append(f"dump soak-mark-{completed}.fifo")

    def level_done(lang, category, board_id):
        # The completion that makes a whole category complete earns a hint.
        nonlocal hints
        key = lang + board_id
        if key not in done:
            done.add(key)
            done_in[(lang, category)] = done_in.get((lang, category), 0) + 1
            if done_in[(lang, category)] == category_levels[category]:
                hints += 1

    def shown_game():
        # Showing the game screen at exactly 19 completions asks for a rating.
        if completed == 19:
            out.extend(["expect active RateGamePanel", "click RateNoButton"])

    # The first level is reached as a player reaches it: from the main screen through the
    # category list and the level list.
    first_lang = languages[0]
    first_category, first_index, first_id = levels[first_lang][0]
    next_level[first_lang] = 1
    out.extend([f"language {first_lang}", "key back", "settle", "expect screen main",
                "click CategoriesButton", "settle", "expect screen categories",
                f'click "Category_{first_category}"', "settle", "expect screen category_levels",
                f'click "Level_{first_id}"', "settle", "expect screen game",
                f'expect level "{first_category}" {first_index}', "solve"])
    level_done(first_lang, first_category, first_id)
    after_completion()
    out.append(f"expect completed {first_lang}{first_id}")
    played_here = 1
    while completed < args.levels:
        lang = languages[lang_index % len(languages)]
        if played_here >= args.per_language or next_level[lang] >= len(levels[lang]):
            lang_index += 1
            played_here = 0
            lang = languages[lang_index % len(languages)]
            if next_level[lang] >= len(levels[lang]):
                next_level[lang] = 0  # round again; the levels are played a second time
            out.append(f"language {lang}")
        n = completed

        if daily_ok[lang] and n % 10 == 9:
            out.append("daily")
            shown_game()
            out.append("expect screen game")
            out.append("solve")
            hints += 1  # a completed daily puzzle earns a hint
            after_completion()
            out.append("expect completed daily")
            played_here += 1
            continue

        category, index, board_id = levels[lang][next_level[lang]]
        next_level[lang] += 1
        out.append(f'start "{category}" {index}')
        shown_game()
        out.append(f'expect level "{category}" {index}')
        words = board_words(os.path.join(args.boards, lang, board_id))
        if n % 3 == 0 and hints > 0:
            out.append("hint")
            hints -= 1
            out.append(f"expect hints {hints}")
        if n % 5 == 1 and words:
            # A traced word (taken back or not), then the restart button.
            out.append(f'trace "{words[0]}"')
            out.append("settle")
            out.append("click RestartButton")
            out.append(f'expect unfound "{words[0]}"')
        out.append("solve")
        level_done(lang, category, board_id)
        after_completion()
        out.append(f"expect completed {lang}{board_id}")
        if n % 7 == 3:
            out.extend(["key back", "settle"])  # back to the level list
        if n % 11 == 5:
            out.extend(["key back", "settle", "key back", "settle"])  # and on to the main screen
        played_here += 1

    out.append("dump soak-end.fifo")
    out.append("frames 120")
    print("\n".join(out))


if __name__ == "__main__":
    main()
