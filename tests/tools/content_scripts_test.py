#!/usr/bin/env python3
"""The content scripts on small word folders: the spelling check (scripts/check-spelling)
and the daily-puzzle composer (tools/boards/make_daily.py)."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
CHECK_SPELLING = REPO / "scripts" / "check-spelling"
MAKE_DAILY = REPO / "tools" / "boards" / "make_daily.py"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class Folder:
    def __enter__(self):
        self.path = Path(tempfile.mkdtemp(prefix="tilvora-content-"))
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path)


def run(script, words, *args):
    return subprocess.run([sys.executable, str(script), "--words", str(words), *args], capture_output=True,
                          text=True, encoding="utf-8")


@unittest.skipUnless(shutil.which("hunspell"), "hunspell is not installed (scripts/setup installs it)")
class CheckSpelling(unittest.TestCase):
    def check(self, files):
        with Folder() as d:
            for name, text in files.items():
                write(d / name, text)
            r = run(CHECK_SPELLING, d)
            return r.returncode, r.stderr.replace(str(d) + "/", "")

    def test_table(self):
        cases = [
            # (what, files, exit status, what the message holds)
            ("known words pass", {"en/Colors.txt": "RED TAN SKY\n"}, 0, ""),
            ("an unknown word fails, named with its list and line",
             {"en/Colors.txt": "RED TAN SKY\nZORBLE BLUE\n"}, 1,
             'en/Colors.txt line 2: "ZORBLE" is neither in the en_US dictionary nor in spelling.allow'),
            ("an allowed word passes", {"en/Colors.txt": "ZORBLE BLUE\n", "en/spelling.allow": "# a comment\nZORBLE   city\n"},
             0, ""),
            ("an entry without a reason fails", {"en/Colors.txt": "ZORBLE BLUE\n", "en/spelling.allow": "ZORBLE\n"}, 1,
             'en/spelling.allow line 1: "ZORBLE" has no reason'),
            ("an entry no list needs fails", {"en/Colors.txt": "RED BLUE\n", "en/spelling.allow": "QWZX city\n"}, 1,
             'en/spelling.allow line 1: "QWZX" needs no entry: no word list holds it'),
            ("an entry the dictionary knows fails", {"en/Colors.txt": "RED BLUE\n", "en/spelling.allow": "BLUE colour\n"},
             1, 'en/spelling.allow line 1: "BLUE" needs no entry: the en_US dictionary knows it'),
            ("proper nouns are known capitalised", {"en/Cities.txt": "LONDON PARIS\n"}, 0, ""),
            ("Turkish lower case: I is ı, İ is i", {"tr/Words.txt": "IRMAK İSTANBUL KIŞ\n"}, 0, ""),
            ("German capitals write ß as SS", {"de/Body.txt": "FUSS HAND\n"}, 0, ""),
            ("a language without a dictionary fails", {"xx/Words.txt": "ABC\n"}, 1,
             'xx: no hunspell dictionary is known for "xx"'),
        ]
        for what, files, status, message in cases:
            with self.subTest(what):
                code, err = self.check(files)
                self.assertEqual(code, status, err)
                self.assertIn(message, err)


def daily_fixture(d, kept=30):
    lang = d / "en"
    write(lang / "DailyPuzzle.txt", "".join(f"{w} {w}S\n" for w in ("CAT DOG HEN FOX OWL EMU ELK YAK APE BAT "
                                                                       "EEL ANT BEE COD RAM EWE HOG JAY KOI ASP "
                                                                       "GNU ORC ROC BOA CUB KIT PUP FAW DOE TOM").split()[:kept]))
    write(lang / "Colors.txt", "RED TAN SKY\nPINK GOLD TEAL LIME\nAMBER OLIVE CORAL IVORY SEPIA\n"
                               "PURPLE ORANGE YELLOW MAROON INDIGO SILVER\nBLUE GREY ROSE PLUM MINT JADE RUBY\n")
    write(lang / "Food.txt", "PIE JAM BUN\nRICE SOUP CAKE MILK\nBREAD HONEY LEMON MELON GRAPE\n"
                             "BUTTER CHEESE CARROT POTATO TOMATO PEPPER\nPEAR KIWI PLUM FIGS LIME DATE PEAS\n")
    write(lang / "Jobs.txt", "COOK CHEF VET\nMAID PAGE MONK POET\nBAKER NURSE JUDGE PILOT TUTOR\n"
                             "BARBER DOCTOR TAILOR BUTLER DRIVER FARMER\n")
    write(lang / "Names.txt", "ANN BOB TED\nZARA LUKE\n")
    write(lang / "spelling.allow", "SEPIA colour\n")


class MakeDaily(unittest.TestCase):
    def test_keeps_the_first_lines_and_composes_mixed_boards(self):
        with Folder() as d:
            daily_fixture(d)
            kept = (d / "en" / "DailyPuzzle.txt").read_text(encoding="utf-8").splitlines()
            r = run(MAKE_DAILY, d, "--total", "42")
            self.assertEqual(r.returncode, 0, r.stderr)
            lines = (d / "en" / "DailyPuzzle.txt").read_text(encoding="utf-8").splitlines()
            self.assertEqual(len(lines), 42)
            self.assertEqual(lines[:30], kept)

            theme = {}
            for lst in ("Colors", "Food", "Jobs"):
                for line in (d / "en" / f"{lst}.txt").read_text(encoding="utf-8").splitlines():
                    for w in line.split():
                        theme.setdefault(w, set()).add(lst)
            levels = {frozenset(line.split()) for lst in ("Colors", "Food", "Jobs", "Names")
                      for line in (d / "en" / f"{lst}.txt").read_text(encoding="utf-8").splitlines()}
            sets = [frozenset(line.split()) for line in lines]
            self.assertEqual(len(set(sets)), len(sets), "no word set repeats")
            for i, line in enumerate(lines[30:], 30):
                words = line.split()
                self.assertEqual(sum(map(len, words)), (9, 16, 25, 36)[i % 4], line)
                self.assertNotIn(frozenset(words), levels, line)
                self.assertTrue(all(w in theme for w in words), f"{line}: common words of the categories only")
                self.assertNotIn("SEPIA", words, "allowed words are no common words")
                self.assertGreater(len(set.union(*(theme[w] for w in words))), 1, f"{line}: mixed themes")
                self.assertFalse(any(a != b and a in b for a in words for b in words), f"{line}: a word inside another")

            again = run(MAKE_DAILY, d, "--total", "42", "--check")
            self.assertEqual(again.returncode, 0, "the same lists give the same file: " + again.stderr)
            with (d / "en" / "Jobs.txt").open("a", encoding="utf-8") as jobs:
                jobs.write("CLERK MINER SMITH DIVER GUARD\n")
            stale = run(MAKE_DAILY, d, "--total", "42", "--check")
            self.assertEqual(stale.returncode, 1)
            self.assertIn("not what the category lists give", stale.stderr)

    def test_refuses_a_daily_list_with_fewer_than_the_kept_lines(self):
        with Folder() as d:
            daily_fixture(d, kept=12)
            r = run(MAKE_DAILY, d, "--total", "42")
            self.assertEqual(r.returncode, 1)
            self.assertIn("fewer than 30 lines to keep", r.stderr)


if __name__ == "__main__":
    unittest.main()
