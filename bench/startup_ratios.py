#!/usr/bin/env python3
"""The game's start-up beside the floor (bench/startup_reference.cpp), measured interleaved.

Each round runs, in turn, the game and the reference headless, then both in a window
(under Xvfb when there is no display), so both see the same load; the figures are the
medians of the rounds. Per run: the whole process (launch to exit), launch to the first
frame drawn (headless) or presented (window), the exit (the rest) and the peak resident
memory, and the CPU time (user and system, all threads: steadier than wall time on a
busy machine). The game is a returning player's first frame (bench/first_frame.script).

    bench/startup_ratios.py --game build/release/tilvora \\
        --reference build/release/tilvora-startup-reference \\
        --content /tmp/c --player /tmp/player [--runs 15] [--tsv out.tsv]

Prints the table; with --tsv also writes "figure<TAB>game<TAB>reference<TAB>ratio<TAB>target".
With --baseline OTHER_TILVORA an older build of the game runs in the same rounds too, and
the table shows its figures and ratios beside the game's (before and after a change).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, env):
    """One run: (whole ms, first frame ms, presented ms or None, peak RSS MiB, CPU ms)."""
    env = dict(env, TILVORA_LAUNCH_NS=str(time.time_ns()))
    start = time.perf_counter_ns()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = proc.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    whole = (time.perf_counter_ns() - start) / 1e6
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({proc.returncode}):\n{err}")
    line = next((l for l in err.splitlines() if l.startswith("timings startup")), "")
    fields = dict(re.findall(r"(\w+)=([0-9.]+)", line))
    if "from_launch" not in fields:
        sys.exit(f"{' '.join(cmd)} printed no start-up timings:\n{err}")
    presented = float(fields["presented"]) if "presented" in fields else None
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    return whole, float(fields["from_launch"]), presented, usage.ru_maxrss / 1024.0, cpu


def start_display(env):
    """A display for the windowed runs: the one there is, else a fresh Xvfb."""
    if env.get("DISPLAY") or env.get("WAYLAND_DISPLAY"):
        return None
    if shutil.which("Xvfb") is None:
        sys.exit("no display and no Xvfb (Debian: xvfb)")
    read_fd, write_fd = os.pipe()
    # -displayfd: Xvfb picks a free display number and writes it when it is ready.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = os.read(read_fd, 32).decode().strip()
    os.close(read_fd)
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    env["DISPLAY"] = ":" + number
    return xvfb


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--reference", required=True)
    ap.add_argument("--content", required=True)
    ap.add_argument("--player", required=True, help="a data folder to start from (copied for every run)")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--tsv")
    ap.add_argument("--baseline", help="an older tilvora, measured in the same rounds")
    args = ap.parse_args()
    script = os.path.join(HERE, "first_frame.script")
    env = dict(os.environ)
    xvfb = start_display(env)
    work = tempfile.mkdtemp(prefix="tilvora-startup-")
    kinds = [("game_headless", False), ("ref_headless", False), ("game_window", True), ("ref_window", True)]
    if args.baseline:
        kinds += [("base_headless", False), ("base_window", True)]
    samples = {k: [] for k, _ in kinds}
    try:
        for _ in range(args.runs):
            for key, windowed in kinds:
                if not key.startswith("ref"):
                    data = os.path.join(work, "data")
                    shutil.rmtree(data, ignore_errors=True)
                    shutil.copytree(args.player, data)
                    cmd = [args.game if key.startswith("game") else args.baseline, "--timings", "--script", script, "--data-dir", data,
                           "--content-dir", args.content]
                    if not windowed:
                        cmd.insert(1, "--headless")
                else:
                    cmd = [args.reference] + ([] if windowed else ["--headless"])
                samples[key].append(run(cmd, env))
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()

    def med(key, index):
        values = [s[index] for s in samples[key] if s[index] is not None]
        return statistics.median(values) if values else float("nan")

    def exit_ms(key):
        return statistics.median(s[0] - s[2] for s in samples[key] if s[2] is not None)

    def rows(game):
        return [
            ("headless, whole process: launch, first frame, exit (ms)", med(game + "_headless", 0), med("ref_headless", 0), "<= 1.5x"),
            ("headless, launch to first frame drawn (ms)", med(game + "_headless", 1), med("ref_headless", 1), ""),
            ("window, launch to first frame presented (ms)", med(game + "_window", 2), med("ref_window", 2), "<= 1.15x"),
            ("headless, CPU time of the whole process (ms)", med(game + "_headless", 4), med("ref_headless", 4), ""),
            ("window, whole process (ms)", med(game + "_window", 0), med("ref_window", 0), ""),
            ("window, CPU time of the whole process (ms)", med(game + "_window", 4), med("ref_window", 4), ""),
            ("window, exit after the first frame (ms)", exit_ms(game + "_window"), exit_ms("ref_window"), "<= 15 ms"),
            ("peak RSS, headless (MiB)", med(game + "_headless", 3), med("ref_headless", 3), ""),
            ("peak RSS, window (MiB)", med(game + "_window", 3), med("ref_window", 3), ""),
        ]
    print(f"\nStart-up beside the SDL2 + SDL2_ttf floor: medians of {args.runs} interleaved rounds")
    before = rows("base") if args.baseline else None
    print(f"{'figure':<60} " + (f"{'before':>9} {'ratio':>7} " if before else "") +
          f"{'game':>9} {'floor':>9} {'ratio':>7} {'target':>9}")
    lines = []
    for i, (name, game, ref, target) in enumerate(rows("game")):
        ratio = game / ref if ref > 0 else float("nan")
        earlier = ""
        if before:
            b = before[i][1]
            earlier = f"{b:9.1f} {b / ref if ref > 0 else float('nan'):6.2f}x "
        print(f"{name:<60} {earlier}{game:9.1f} {ref:9.1f} {ratio:6.2f}x {target:>9}")
        lines.append(f"{name}\t{game:.1f}\t{ref:.1f}\t{ratio:.2f}\t{target}\n")
    if args.tsv:
        with open(args.tsv, "w") as f:
            f.writelines(lines)


if __name__ == "__main__":
    main()
