#!/usr/bin/env python3
"""Plays the game through `--script -` the way an outside program would: sends a command,
reads the display tree that `dump -` writes on one line, decides, sends the next command.

usage: interactive_driver.py TILWAN DATA_DIR
"""
import json
import subprocess
import sys


class Game:
    def __init__(self, tilwan, data_dir):
        self.process = subprocess.Popen(
            [tilwan, "--headless", "--data-dir", data_dir, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump -")
        line = self.process.stdout.readline()
        if not line:
            raise SystemExit("the game ended before answering dump -")
        return json.loads(line)


def nodes(node):
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


def main():
    game = Game(sys.argv[1], sys.argv[2])
    game.send("wait 600")
    first = game.dump()
    if first["scene"] != "scene_main_menu":
        raise SystemExit(f"expected the main menu, got {first['scene']}")
    if not any(n.get("name") == "button_play" and n["visible"] for n in nodes(first["tree"])):
        raise SystemExit("no play button on the main menu")

    # The game waits for each command: time moves only when told to.
    again = game.dump()
    if again["time"] != first["time"]:
        raise SystemExit("the clock moved between two dumps")
    game.send("wait 250")
    later = game.dump()
    if later["time"] != first["time"] + 250:
        raise SystemExit(f"wait 250 moved the clock from {first['time']} to {later['time']}")

    # Back on the main menu ends the game by itself, with success.
    game.send("key back")
    if game.process.stdout.readline():
        raise SystemExit("the game wrote more after back on the main menu")
    status = game.process.wait(timeout=30)
    if status != 0:
        raise SystemExit(f"the game exited with {status}")
    print("interactive play: ok")


if __name__ == "__main__":
    main()
