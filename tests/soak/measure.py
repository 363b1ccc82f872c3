#!/usr/bin/env python3
"""Runs the headless game on the soak script and watches it from outside: the resident
memory (VmRSS of /proc/<pid>/status) at every mark of the script, a sample every 50 ms
for the peak, and the log for error and warning lines.

  measure.py --script soak.script --marks-dir DIR --log run.log -- tilvora --headless ...

A mark is a script line "dump NAME.fifo": this creates DIR/NAME.fifo as a named pipe
before the start; the game's dump blocks until the pipe is opened here, the memory is
read at that moment, then the dump is drained and the game goes on.

It passes when the program exits 0, the log has no error line, and the memory at the
mark soak-end is within --limit (default 10 %) of the memory at soak-first-level.
Prints the figures, one JSON line, and a closing line.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import threading
import time


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--script", required=True, help="the soak script (its dump lines are the marks)")
    ap.add_argument("--marks-dir", required=True, help="the folder the game's relative dump paths go to")
    ap.add_argument("--log", required=True, help="where the program's log goes")
    ap.add_argument("--first", default="soak-first-level", help="the mark after the first level")
    ap.add_argument("--end", default="soak-end", help="the mark at the end")
    ap.add_argument("--limit", type=float, default=0.10, help="allowed growth from first to end")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        sys.exit("no command to run")

    names = []
    with open(args.script, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"dump (\S+)\.fifo\s*$", line)
            if m:
                names.append(m.group(1))
    os.makedirs(args.marks_dir, exist_ok=True)
    for name in names:
        path = os.path.join(args.marks_dir, name + ".fifo")
        if os.path.exists(path):
            os.remove(path)
        os.mkfifo(path)

    started = time.monotonic()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            encoding="utf-8", errors="replace")
    samples = []
    marks = []  # (name, KiB, seconds) in script order
    stop = threading.Event()

    def sampler():
        while not stop.is_set():
            kib = rss_kib(proc.pid)
            if kib is not None:
                samples.append(kib)
            stop.wait(0.05)

    def marker():
        for name in names:
            # Opening blocks until the game opens the pipe to write its dump, where it
            # then waits for this side: the memory is read at that point of the script.
            with open(os.path.join(args.marks_dir, name + ".fifo"), "rb") as pipe:
                marks.append((name, rss_kib(proc.pid), time.monotonic() - started))
                while pipe.read(65536):
                    pass

    threading.Thread(target=sampler, daemon=True).start()
    threading.Thread(target=marker, daemon=True).start()

    errors, warnings, lines = [], [], 0
    with open(args.log, "w", encoding="utf-8") as log:
        for line in proc.stdout:
            log.write(line)
            lines += 1
            if line.startswith("[error]"):
                errors.append(line.rstrip())
            elif line.startswith("[warning]"):
                warnings.append(line.rstrip())
    status = proc.wait()
    stop.set()
    seconds = time.monotonic() - started

    by_name = {name: kib for name, kib, _ in marks}
    first, end = by_name.get(args.first), by_name.get(args.end)
    peak = max(samples, default=None)
    growth = (end - first) / first if first and end else None
    figures = {
        "exit": status,
        "seconds": round(seconds, 1),
        "log_lines": lines,
        "errors": len(errors),
        "warnings": len(warnings),
        "rss_first_level_kib": first,
        "rss_end_kib": end,
        "rss_peak_kib": peak,
        "growth_percent": round(100 * growth, 2) if growth is not None else None,
        "marks_kib": {name: kib for name, kib, _ in marks},
    }
    for e in errors[:20]:
        print(e)
    for w in warnings[:5]:
        print(w)
    print(f"exit {status} after {seconds:.1f} s; {lines} log lines, {len(errors)} errors, {len(warnings)} warnings")
    if marks:
        print("resident memory at the marks (KiB): " + ", ".join(f"{n} {k}" for n, k, _ in marks))
    if growth is not None:
        print(f"resident memory: {first} KiB after the first level, {end} KiB at the end "
              f"({100 * growth:+.2f} %), peak {peak} KiB")
    else:
        print(f"resident memory: the marks {args.first} and {args.end} were not both reached")
    print(json.dumps(figures))

    checks = {
        "the program exits 0": status == 0,
        "no error in the log": not errors,
        f"end memory within {100 * args.limit:.0f} % of the first level's": growth is not None and growth <= args.limit,
    }
    for what, ok in checks.items():
        print(f"{'ok  ' if ok else 'FAIL'} {what}")
    passed = sum(checks.values())
    print(f"soak: {passed} passed, {len(checks) - passed} failed")
    sys.exit(0 if passed == len(checks) else 1)


if __name__ == "__main__":
    main()
