#!/usr/bin/env python3
"""A windowed game that ends right after a move still writes its save.

The windowed game leaves its window and the libraries' teardown to the process's end;
the save writer must have finished first. Runs on a fresh Xvfb (skipped, exit 77, when
there is none and no display).

    window_exit_keeps_save.py PROGRAM CONTENT_DIR DATA_DIR
"""
import os
import shutil
import subprocess
import sys


def main():
    program, content, data = sys.argv[1:4]
    if shutil.which("Xvfb") is None:
        print("no Xvfb (Debian: xvfb): skipped")
        return 77
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = os.read(read_fd, 32).decode().strip()
    os.close(read_fd)
    try:
        if not number:
            print("Xvfb did not start: skipped")
            return 77
        shutil.rmtree(data, ignore_errors=True)
        script = os.path.join(os.path.dirname(data), "window_exit_keeps_save.script")
        os.makedirs(os.path.dirname(script), exist_ok=True)
        # The language choice saves; the script, and with it the game, ends at once.
        with open(script, "w") as f:
            f.write("frames 2\nclick Deutsche\n")
        env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
        run = subprocess.run([program, "--script", script, "--data-dir", data, "--content-dir", content],
                             env=env, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(f"the game ended with {run.returncode}:\n{run.stderr}")
            return 1
        save = os.path.join(data, "save.dat")
        text = open(save).read() if os.path.exists(save) else ""
        if '"language":"de"' not in text:
            print(f"save.dat lacks the language chosen just before the end: {text[:200]!r}")
            return 1
        print("save.dat written before the windowed game ended")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
