#!/usr/bin/env python3
"""Runs the headless game on the soak script and watches it from outside: the resident
memory (VmRSS of /proc/<pid>/status) when the log reports each marker screenshot, a
sample every 50 ms for the peak, and the log for error and warning lines.

  measure.py --log run.log -- tilvora --headless --script soak.script ...

It passes when the program exits 0, the log has no error line, and the memory at the
end marker is within --limit (default 10 %) of the memory after the first level.
Prints the figures as one JSON line at the end (for the notes) and a closing line.
"""
import argparse
import json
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
    ap.add_argument("--log", required=True, help="where the program's log goes")
    ap.add_argument("--first", default="soak-first-level.png", help="marker after the first level")
    ap.add_argument("--end", default="soak-end.png", help="marker at the end")
    ap.add_argument("--limit", type=float, default=0.10, help="allowed growth from first to end")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        sys.exit("no command to run")

    started = time.monotonic()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, encoding="utf-8", errors="replace")
    samples = []
    stop = threading.Event()

    def sampler():
        while not stop.is_set():
            kib = rss_kib(proc.pid)
            if kib is not None:
                samples.append((time.monotonic() - started, kib))
            stop.wait(0.05)

    thread = threading.Thread(target=sampler, daemon=True)
    thread.start()

    marks = {}
    errors, warnings, lines = [], [], 0
    with open(args.log, "w", encoding="utf-8") as log:
        for line in proc.stdout:
            log.write(line)
            lines += 1
            if line.startswith("[error]"):
                errors.append(line.rstrip())
            elif line.startswith("[warning]"):
                warnings.append(line.rstrip())
            elif line.startswith("[info] Screenshot: "):
                for name in (args.first, args.end):
                    if line.rstrip().endswith(name):
                        marks[name] = (time.monotonic() - started, rss_kib(proc.pid))
    status = proc.wait()
    stop.set()
    thread.join()
    seconds = time.monotonic() - started

    first = marks.get(args.first, (None, None))[1]
    end = marks.get(args.end, (None, None))[1]
    peak = max((kib for _, kib in samples), default=None)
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
        "samples": len(samples),
    }
    for e in errors[:20]:
        print(e)
    for w in warnings[:5]:
        print(w)
    print(f"exit {status} after {seconds:.1f} s; {lines} log lines, {len(errors)} errors, {len(warnings)} warnings")
    if first and end:
        print(f"resident memory: {first} KiB after the first level, {end} KiB at the end "
              f"({100 * growth:+.2f} %), peak {peak} KiB")
    else:
        print("resident memory: a marker was not seen in the log")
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
