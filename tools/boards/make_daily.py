#!/usr/bin/env python3
"""Writes content/words/<lang>/DailyPuzzle.txt: its first 30 lines as they stand (saved
daily indices refer to them), then boards composed from the language's category lists
up to 365 lines.

    make_daily.py                 every language
    make_daily.py --lang de fr    only these
    make_daily.py --check         exit 1 when a committed list is not what the lists give
    make_daily.py --words DIR     the lists of another folder (default content/words)

Each composed board mixes themes: its words come from different categories, common words
only (the lists of first names, cities and book titles are left out, and so is every word
of the language's spelling allow-list). Its size follows the cycle of the first lines
(3 x 3, 4 x 4, 5 x 5, 6 x 6) with a mixed number of words; no word set repeats another
daily board's or a category level's, no word lies inside another word of its board, and
a word serves at most three times in the whole pool (more only where the words of
the lengths a board needs have all served). The draws come from a generator seeded by
the language, so the same lists always give the same file. Run it again after a category
list changed, then build the boards.
"""
import argparse
import random
import sys
import unicodedata
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
WORDS = REPO / "content" / "words"
DAILY = "DailyPuzzle"
KEPT = 30          # lines that stay as they are
TOTAL = 365
# Not common words: first names, place names, words of book titles.
LEFT_OUT = {"Names", "Cities", "Cities2", "ClassicBooks1"}
MIN_LETTERS, MAX_LETTERS = 3, 9
# The shortest word a board of that many letters takes: the few short words are kept for
# the small boards.
SHORTEST = {9: 3, 16: 4, 25: 5, 36: 4}
MAX_USES = 3
SIZES = (9, 16, 25, 36)
# How many words a board of that many letters holds, and how often.
WORD_COUNTS = {9: ((2, 4), (3, 1)), 16: ((3, 6), (4, 1)), 25: ((4, 3), (5, 2)), 36: ((6, 3), (7, 2))}


def read_lines(path):
    text = path.read_text(encoding="utf-8-sig")
    return [line.rstrip("\r") for line in text.split("\n") if line.rstrip("\r")]


def board_form(lang, word):
    """A word as the content tool builds it: composed, upper case by the language's rules
    (Turkish i is İ, ı is I; ß stays ß)."""
    word = unicodedata.normalize("NFC", word)
    if lang == "tr":
        word = word.replace("i", "İ").replace("ı", "I")
    return "".join(c if c == "ß" else c.upper() for c in word)


def allowed_unknown(lang_dir):
    """The words of the spelling allow-list (names and the like, no common words)."""
    path = lang_dir / "spelling.allow"
    words = set()
    if path.is_file():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                words.add(board_form(lang_dir.name, line.split()[0]))
    return words


def compose(lang, kept, categories, taken_sets, total):
    """The lines after the kept ones, from {category: [words]}."""
    rng = random.Random(f"tilvora daily {lang}")
    uses = {}
    for line in kept:
        for w in line.split(" "):
            uses[w] = uses.get(w, 0) + 1
    names = sorted(categories)
    lines = []
    for index in range(len(kept), total):
        letters = SIZES[index % len(SIZES)]
        counts, weights = zip(*WORD_COUNTS[letters])
        words = None
        # When the words of the lengths a board needs have served their turns, the
        # board may use them once more, rather than the pool ending early.
        for most in range(MAX_USES, MAX_USES + 3):
            for _ in range(400):
                count = rng.choices(counts, weights)[0]
                words = draw(rng, names, categories, uses, letters, count, most)
                if words and frozenset(words) not in taken_sets:
                    break
                words = None
            if words:
                break
        if not words:
            raise ValueError(f"{lang}: no new board of {letters} letters can be composed for line {index + 1}")
        taken_sets.add(frozenset(words))
        for w in words:
            uses[w] = uses.get(w, 0) + 1
        lines.append(" ".join(words))
    return lines


def draw(rng, names, categories, uses, letters, count, most):
    """`count` words of different categories with `letters` letters in all, or None."""
    themes = rng.sample(names, min(count, len(names)))
    while len(themes) < count:  # fewer categories than words: themes repeat
        themes.append(rng.choice(names))
    shortest = SHORTEST[letters]
    words = []
    left = letters
    for k, theme in enumerate(themes):
        rest = count - k - 1
        low, high = max(shortest, left - rest * MAX_LETTERS), min(MAX_LETTERS, left - rest * shortest)
        fits = [w for w in categories[theme]
                if low <= len(w) <= high and uses.get(w, 0) < most and w not in words
                and not any(w in o or o in w for o in words)]
        if not fits:
            return None
        fresh = [w for w in fits if uses.get(w, 0) == 0]
        word = rng.choice(fresh or fits)
        words.append(word)
        left -= len(word)
    return words if left == 0 else None


def daily_for(lang_dir, total=TOTAL):
    path = lang_dir / f"{DAILY}.txt"
    kept = read_lines(path)[:KEPT] if path.is_file() else []
    if len(kept) < KEPT:
        raise ValueError(f"{path}: fewer than {KEPT} lines to keep")
    skip = allowed_unknown(lang_dir)
    categories = {}
    taken_sets = {frozenset(line.split(" ")) for line in kept}
    for lst in sorted(lang_dir.glob("*.txt")):
        if lst.stem == DAILY:
            continue
        lines = read_lines(lst)
        taken_sets.update(frozenset(line.split(" ")) for line in lines)
        if lst.stem in LEFT_OUT:
            continue
        seen = []
        for line in lines:
            for w in (board_form(lang_dir.name, w) for w in line.split(" ")):
                if MIN_LETTERS <= len(w) <= MAX_LETTERS and w not in skip and w not in seen:
                    seen.append(w)
        if seen:
            categories[lst.stem] = seen
    if not categories:
        raise ValueError(f"{lang_dir}: no category list to draw from")
    return "\n".join(kept + compose(lang_dir.name, kept, categories, taken_sets, total)) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lang", nargs="*", help="only these languages")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--words", type=Path, default=WORDS, help="folder of the word lists")
    parser.add_argument("--total", type=int, default=TOTAL, help=argparse.SUPPRESS)  # small pools for tests
    args = parser.parse_args()
    stale = []
    for lang_dir in sorted(p for p in args.words.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if args.lang and lang_dir.name not in args.lang:
            continue
        try:
            text = daily_for(lang_dir, args.total)
        except ValueError as e:
            print(f"make_daily: {e}", file=sys.stderr)
            return 1
        path = lang_dir / f"{DAILY}.txt"
        if args.check:
            if path.read_text(encoding="utf-8") != text:
                stale.append(str(path))
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("make_daily: not what the category lists give: " + ", ".join(stale), file=sys.stderr)
        print("Write them again with: python3 tools/boards/make_daily.py, then build the boards", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
