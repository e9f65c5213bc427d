"""The Python client against the real program: the demo's walkthrough won,
rewards, peek, state save and restore, valid actions, errors, and games in
parallel. PLYX names the program, PLYX_DEMO the folder of the demo's files."""

import concurrent.futures
import os
import shutil
import sys

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from plyx import Game, PlyxError  # noqa: E402

PLYX = os.environ.get("PLYX")
DEMO = os.environ.get("PLYX_DEMO")
pytestmark = pytest.mark.skipif(not PLYX or not DEMO, reason="PLYX and PLYX_DEMO name the program and the demo")

WALKTHROUGH = ["", "n", "help", "east", "list exits", "w", "help", "amaranth"]


@pytest.fixture
def demo(tmp_path):
    """A scratch copy of the demo's files; the game's path."""
    for name in os.listdir(DEMO):
        shutil.copy(os.path.join(DEMO, name), tmp_path / name)
    return str(tmp_path / "HOLLOW")


def test_the_walkthrough_wins_with_its_reward(demo):
    with Game(demo, seed=1, executable=PLYX) as game:
        assert game.state["waiting"] == "return"
        rewards = []
        for line in WALKTHROUGH:
            text, reward, done, info = game.step(line)
            rewards.append(reward)
        assert done
        assert info["ending"] == "won"
        assert rewards == [0, 0, 0, 0, 0, 0, 0, 20]
        assert text.endswith(
            "*** Congratulations. We have won the game. ***\n\n"
            "I visited 3 locations (out of 11), in 6 turns.\n"
            "You scored 20 out of a possible 60 points.\n"
            "(This game was SAVEd 0 times and RESTOREd 0 times.)\n"
        )
        with pytest.raises(PlyxError, match=r"the game has ended \(won\)"):
            game.step("look")


def test_reset_starts_afresh(demo):
    game = Game(demo, seed=1, executable=PLYX)
    try:
        text, info = game.reset()
        assert info["waiting"] == "return"
        assert text.endswith("-- Hit <RETURN> to continue --")
        game.step("")
        game.step("n")
        game.step("get lamp")
        text, info = game.reset()
        assert info["waiting"] == "return"
        assert info["things"] == [{"number": 200, "name": "lamp", "adjective": "tin"}]
    finally:
        game.close()


def test_peek_and_set_state_leave_the_game_as_it_was(demo):
    with Game(demo, seed=1, executable=PLYX) as game:
        game.step("")
        game.step("n")
        saved = game.get_state()
        before = game.get_status()
        text, info = game.peek("get lamp")
        assert text == "\nI'm now carrying the tin lamp.\n\nNow what? "
        assert info["carried"] == [{"number": 200, "name": "lamp", "adjective": "tin"}]
        assert game.get_status() == before
        game.step("get lamp")
        game.step("w")
        game.set_state(saved)
        assert game.get_status() == before


def test_valid_actions_and_world_objects(demo):
    with Game(demo, seed=1, executable=PLYX) as game:
        game.step("")
        game.step("n")
        assert game.get_valid_actions() == ["north", "west", "get lamp", "light lamp"]
        world = game.get_world_objects()
        assert [room["name"] for room in world["rooms"]][:2] == ["A Quiet Glade", "Inside the Hollow"]
        assert world["nouns"][0] == {"number": 200, "name": "lamp", "adjective": "tin", "location": 2}


def test_refusals_raise_and_the_game_goes_on(demo):
    with Game(demo, seed=1, executable=PLYX) as game:
        with pytest.raises(PlyxError, match="a line holds at most 80"):
            game.step("x" * 81)
        with pytest.raises(PlyxError, match="no snapshot 7"):
            game.set_state(7)
        text, reward, done, info = game.step("")
        assert info["waiting"] == "yes_no"


def test_without_a_program_the_path_is_asked_and_named(monkeypatch, tmp_path):
    monkeypatch.setenv("PATH", str(tmp_path))
    with pytest.raises(PlyxError, match="plyx is not on the PATH"):
        Game("HOLLOW")


def play_walkthrough(path):
    with Game(path, seed=1, executable=PLYX) as game:
        total = 0
        for line in WALKTHROUGH:
            _, reward, done, info = game.step(line)
            total += reward
        return total, info["ending"]


def test_four_games_in_parallel(tmp_path):
    paths = []
    for k in range(4):
        folder = tmp_path / str(k)
        folder.mkdir()
        for name in os.listdir(DEMO):
            shutil.copy(os.path.join(DEMO, name), folder / name)
        paths.append(str(folder / "HOLLOW"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        assert list(pool.map(play_walkthrough, paths)) == [(20, "won")] * 4
