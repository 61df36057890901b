#!/usr/bin/env python3
"""Plays level 1 from a fresh install the way a player would, through `--script -`: the main menu,
the first pack, level 1, then every clue of its board opened by a drag or a tap on its cells and
answered by tapping the keys that carry its letters. At the end the board must show three stars
and the completion card; a second run on the same data folder must show the whole board solved.

usage: play_level1.py TILWAN DATA_DIR [--device PROFILE] [--screens DIR] [--rank N]

With --screens the run also leaves play_board.png (a board with some words solved),
play_text_clue.png, play_picture_clue.png and play_completion.png in DIR.
With --rank the data folder starts as a player's whose last known leaderboard rank is N, close
to the stars they will have: the card must count down to N on its rank line, inside the card
(and --screens adds play_rank_card.png).
"""
import argparse
import json
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ACROSS, DOWN = 1, 2


def fail(message):
    raise SystemExit(f"play_level1: {message}")


def letters(word):
    """The answer's letters as the keys carry them; a blank takes no key."""
    return [ch for ch in word if ch != " "]


def positions(clue):
    """The board cells of a clue in answer order: across answers run right to left."""
    row, col = clue["r"], clue["c"]
    if clue["d"] == ACROSS:
        return [(row, col - i) for i in range(len(letters(clue["a"])))]
    return [(row + i, col) for i in range(len(letters(clue["a"])))]


def walk(node, alpha=1.0):
    """Every object of the tree with the alpha it shows with (its own times its parents')."""
    shown = alpha * node.get("alpha", 1.0)
    yield node, shown
    for child in node.get("children", []):
        yield from walk(child, shown)


def on_screen(tree):
    return [node for node, alpha in walk(tree) if node["visible"] and alpha > 0.01]


def named(tree, name):
    return next((node for node in on_screen(tree) if node.get("name") == name), None)


def centre(node):
    box = node["bounds"]
    return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2


class Game:
    def __init__(self, tilwan, data_dir, device):
        self.log = tempfile.TemporaryFile(mode="w+")
        command = [tilwan, "--headless", "--data-dir", data_dir, "--script", "-"]
        if device:
            command += ["--device", device]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True)

    def send(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            self.died(command)

    def dump(self):
        self.send("dump -")
        line = self.process.stdout.readline()
        if not line:
            self.died("dump -")
        return json.loads(line)

    def died(self, command):
        self.process.wait(timeout=30)
        self.log.seek(0)
        tail = self.log.read().strip().splitlines()[-5:]
        fail(f"the game ended at '{command}' with status {self.process.returncode}:\n  " + "\n  ".join(tail))

    def wait(self, ms):
        self.send(f"wait {ms}")

    def tap(self, node):
        x, y = centre(node)
        self.send(f"tap {x:.1f} {y:.1f}")

    def wait_for_scene(self, scene, within_ms=6000, step_ms=200, overlay_allowed=False):
        for _ in range(within_ms // step_ms + 1):
            dump = self.dump()
            if dump["scene"] == scene and (overlay_allowed or dump["overlay"] is None):
                return dump
            self.wait(step_ms)
        texts = [node["text"] for node in on_screen(dump["tree"]) if node.get("text")]
        fail(f"expected the scene {scene}, the game shows {dump['scene']} (overlay {dump['overlay']}) "
             f"with the texts {texts}")

    def wait_for_name(self, name, within_ms=4000, step_ms=200):
        for _ in range(within_ms // step_ms + 1):
            dump = self.dump()
            node = named(dump["tree"], name)
            if node is not None:
                return node, dump
            self.wait(step_ms)
        fail(f"nothing named {name} on screen in {dump['scene']}")

    def quit(self):
        self.send("quit")
        status = self.process.wait(timeout=30)
        if status != 0:
            self.died("quit")


def cell(dump, row, col):
    node = named(dump["tree"], f"cell_{row}_{col}")
    if node is None or "bounds" not in node:
        fail(f"the board has no cell at row {row}, column {col}")
    return node


def cell_letter(node):
    texts = [child.get("text", "") for child in node.get("children", []) if child["type"] == "text"]
    return texts[0] if texts else ""


def answer_rating_later(game):
    """The first visit of the levels on a fresh install is a rating moment: the player answers
    later."""
    game.wait(300)
    if named(game.dump()["tree"], "popup_negative") is None:
        fail("no rating question at the first visit of the levels")
    game.send("tapName popup_negative")
    game.wait(600)


def refuse_sign_in(game):
    """The levels invite once to sign in to the game network: the player says no, then closes
    the word that signing in is optional."""
    prompt = named(game.dump()["tree"], "popup_negative")
    if prompt is None:
        return
    game.tap(prompt)
    game.wait(600)
    notice = named(game.dump()["tree"], "popup_positive")
    if notice is not None:
        game.tap(notice)
        game.wait(400)


def close_fullscreen_ad(game):
    """The play button brings a full-screen ad unless one showed a short while ago (a restart
    soon after): the player closes it."""
    close = named(game.dump()["tree"], "house_ad_close")
    if close is None:
        return
    game.tap(close)
    game.wait(300)


def open_level1(game, rating_moment):
    """From the main menu to the board of level 1; the play button fades in first."""
    game.wait(3000)
    game.wait_for_scene("scene_main_menu")
    game.send("tapName button_play")
    game.wait(800)
    game.wait_for_scene("scene_packs")
    close_fullscreen_ad(game)
    game.send("tapName pack_1")
    game.wait(1000)
    if rating_moment:
        answer_rating_later(game)
    refuse_sign_in(game)
    game.wait_for_scene("scene_levels")
    game.send("tapName level_1")
    # The tiles fly in for a second.
    game.wait(1600)
    return game.wait_for_scene("scene_board")


def seed_rank(data_dir, rank):
    """Two levels of another pack at three stars and the rank stored at the total that level 1
    will bring (9), so the card shows the rank."""
    os.makedirs(data_dir, exist_ok=True)
    with open(os.path.join(data_dir, "level_stars"), "w", encoding="utf-8") as file:
        json.dump({"10": 3, "11": 3}, file)
    with open(os.path.join(data_dir, "settings"), "w", encoding="utf-8") as file:
        json.dump({"rankNum": rank, "rankOnLevel": 9}, file)


def check_rank_line(game, card, rank):
    """The number counts down to the rank, left of its label, both inside the card."""
    game.wait(3500)
    card = named(game.dump()["tree"], "completion_card")
    number, label, body = (named(card, name) for name in ("completion_rank", "completion_rank_label",
                                                           "completion_body"))
    if number is None or label is None:
        fail("the completion card shows no rank line")
    if number.get("text") != str(rank):
        fail(f"the rank line counted to {number.get('text')}, expected {rank}")
    inside = body["bounds"]["x"], body["bounds"]["x"] + body["bounds"]["width"]
    for node in (number, label):
        box = node["bounds"]
        if box["x"] < inside[0] or box["x"] + box["width"] > inside[1]:
            fail(f"the rank line's {node.get('name')} leaves the card: {box} outside {inside}")
    if number["bounds"]["x"] + number["bounds"]["width"] > label["bounds"]["x"] + 1:
        fail("the rank does not stand left of its label")
    return card


def stars_in_header(dump):
    header = named(dump["tree"], "play_header")
    return [node.get("image") for node in on_screen(header) if node.get("image", "").startswith("res/ui/star")]


def open_clue(game, board, clue, how):
    cells = positions(clue)
    if how == "tap":
        game.tap(cell(board, *clue["tap"]))
    else:
        path = cells if how == "drag" else list(reversed(cells))
        (x1, y1), (x2, y2) = centre(cell(board, *path[0])), centre(cell(board, *path[-1]))
        game.send(f"drag {x1:.1f} {y1:.1f} {x2:.1f} {y2:.1f} {4 * len(path)}")
    # The highlight grows to both ends of the word, then the clue slides in and its keys arrive.
    game.wait(80 * (len(cells) + 1) + 300)
    return game.wait_for_scene("scene_puzzle")


def type_answer(game, clue, solved_cells):
    """Taps, letter by letter, a key carrying the next letter the answer still needs; the letters
    of cells already solved on the board stand fixed in the answer places."""
    needed = [letter for letter, place in zip(letters(clue["a"]), positions(clue)) if place not in solved_cells]
    game.wait(1200)
    for letter in needed:
        dump = game.dump()
        keys = named(dump["tree"], "keys")
        if keys is None:
            fail(f"no keys on screen for the clue {clue['a']}")
        match = next((node for node in on_screen(keys) if node["type"] == "text" and node.get("text") == letter),
                     None)
        if match is None:
            shown = [node.get("text") for node in on_screen(keys) if node["type"] == "text"]
            fail(f"no key with {letter} for the clue {clue['a']}; the keys show {shown}")
        game.tap(match)
        game.wait(250)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tilwan")
    parser.add_argument("data_dir")
    parser.add_argument("--device")
    parser.add_argument("--screens")
    parser.add_argument("--rank", type=int)
    args = parser.parse_args()
    screens = os.path.abspath(args.screens) if args.screens else None

    with open(os.path.join(ROOT, "res", "puzzles", "puzzles.json"), encoding="utf-8") as file:
        clues = json.load(file)[0]["clues"]
    expected = {}
    for clue in clues:
        for letter, place in zip(letters(clue["a"]), positions(clue)):
            if expected.setdefault(place, letter) != letter:
                fail(f"the database's level 1 crosses two letters at {place}")

    # Each way of picking a word once: along the answer, against it, and a tap on a cell that
    # belongs to that word alone.
    crossings = {}
    for clue in clues:
        for place in positions(clue):
            crossings[place] = crossings.get(place, 0) + 1
    plan = []
    for i, clue in enumerate(clues):
        if i == 1:
            own = [place for place in positions(clue) if crossings[place] == 1]
            if own:
                clue = dict(clue, tap=own[0])
                plan.append((clue, "tap"))
                continue
        plan.append((clue, "backwards" if i == 3 else "drag"))

    if args.rank:
        seed_rank(args.data_dir, args.rank)
    game = Game(args.tilwan, args.data_dir, args.device)
    board = open_level1(game, rating_moment=True)
    if stars_in_header(board) != ["res/ui/starEmpty.png"] * 3:
        fail(f"a fresh level 1 shows the stars {stars_in_header(board)}")
    if named(board["tree"], "guide_finger") is None:
        game.wait(1500)
        if named(game.dump()["tree"], "guide_finger") is None:
            fail("level 1 starts without the how-to-play finger")

    solved = set()
    shot_picture = shot_text = False
    for number, (clue, how) in enumerate(plan, start=1):
        puzzle = open_clue(game, board, clue, how)
        title = named(puzzle["tree"], "clue_title")
        if title is None or title.get("text") != clue["t"]:
            fail(f"picking {clue['a']} ({how}) opened the clue titled {title and title.get('text')}")
        text = named(puzzle["tree"], "clue_text")
        picture = named(puzzle["tree"], "clue_picture") or named(puzzle["tree"], "clue_image")
        if text is None and picture is None:
            fail(f"the clue {clue['a']} shows neither a text nor a picture")
        if screens and not shot_text and text is not None:
            game.wait(1200)
            game.send(f"screenshot {screens}/play_text_clue.png")
            shot_text = True
        if screens and not shot_picture and picture is not None and text is None:
            game.wait(1200)
            game.send(f"screenshot {screens}/play_picture_clue.png")
            shot_picture = True
        type_answer(game, clue, solved)
        solved.update(positions(clue))
        board = game.wait_for_scene("scene_board")
        for place in positions(clue):
            got = cell_letter(cell(board, *place))
            if got != expected[place]:
                fail(f"after {clue['a']} the cell {place} shows '{got}', expected '{expected[place]}'")
        if number < len(plan):
            # The solved word pops in, 120 ms a letter.
            game.wait(120 * len(positions(clue)) + 600)
            board = game.dump()
            if screens and number == 2:
                game.send(f"screenshot {screens}/play_board.png")

    # Three stars fly into the header and the card grows in with its own stars and button.
    game.wait(120 * len(positions(plan[-1][0])) + 600 + 3000)
    board = game.dump()
    if stars_in_header(board).count("res/ui/starFilled.png") != 3:
        fail(f"the finished board shows the stars {stars_in_header(board)}")
    card = named(board["tree"], "completion_card")
    if card is None:
        fail("the finished board shows no completion card")
    card_texts = [node.get("text") for node in on_screen(card) if node["type"] == "text"]
    if "أحسنت!" not in card_texts:
        fail(f"the completion card reads {card_texts}")
    for i in (1, 2, 3):
        if named(card, f"completion_star_{i}") is None:
            fail(f"the completion card lacks star {i}")
    if screens:
        game.send(f"screenshot {screens}/play_completion.png")
    if args.rank:
        card = check_rank_line(game, card, args.rank)
        if screens:
            game.send(f"screenshot {screens}/play_rank_card.png")
    next_button = named(card, "completion_next")
    if next_button is None:
        fail("the completion card has no next button")
    game.tap(next_button)
    game.wait(1400)
    # The levels scene may greet the new stars with a card of its own.
    game.wait_for_scene("scene_levels", overlay_allowed=True)
    game.quit()

    # A new start reads the progress back: the whole board written in, three stars, no card.
    game = Game(args.tilwan, args.data_dir, args.device)
    board = open_level1(game, rating_moment=False)
    game.wait(500)
    board = game.dump()
    for place, letter in sorted(expected.items()):
        got = cell_letter(cell(board, *place))
        if got != letter:
            fail(f"after a restart the cell {place} shows '{got}', expected '{letter}'")
    if stars_in_header(board).count("res/ui/starFilled.png") != 3:
        fail(f"after a restart level 1 shows the stars {stars_in_header(board)}")
    if named(board["tree"], "completion_card") is not None:
        fail("after a restart the finished board shows the completion card again")
    game.send("key back")
    game.wait(1400)
    game.wait_for_scene("scene_levels")
    game.quit()
    print("play level 1: ok")


if __name__ == "__main__":
    main()
