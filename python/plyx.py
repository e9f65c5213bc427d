"""A client for plyx games: each Game is one `plyx --json` process.

Standard library only. The shapes follow what learning-agent code expects:

    with Game("build/games/hollow/HOLLOW", seed=1) as game:
        text, info = game.reset()
        text, reward, done, info = game.step("")   # the title's pause
        text, reward, done, info = game.step("n")  # no instructions

`reward` is the change of score; `done` is true once the game has ended;
`info` is the state plyx reports (room, score, moves, carried, worn, things,
creatures, what the game waits for, and how it ended). The protocol is
described in docs/protocol.md.
"""

import json
import shutil
import subprocess

PROTOCOL = 1

__all__ = ["Game", "PlyxError", "PROTOCOL"]


class PlyxError(Exception):
    """plyx refused a request, or the process could not be talked to."""


class Game:
    """One game in a plyx process of its own (many games: many processes)."""

    def __init__(self, path, seed=None, executable=None):
        self.path = str(path)
        self.seed = seed
        self.executable = executable or shutil.which("plyx")
        if self.executable is None:
            raise PlyxError("plyx is not on the PATH; give executable=")
        self._process = None
        self._score = 0
        self.state = None

    # The process and its lines.

    def _request(self, request):
        if self._process is None:
            raise PlyxError("the game is not started: call reset()")
        self._process.stdin.write(json.dumps(request) + "\n")
        self._process.stdin.flush()
        return self._answer()

    def _answer(self):
        line = self._process.stdout.readline()
        if not line:
            raise PlyxError("plyx ended without an answer")
        answer = json.loads(line)
        if "error" in answer:
            raise PlyxError(answer["error"])
        if "state" in answer:
            self.state = answer["state"]
        return answer

    # The environment.

    def reset(self):
        """Starts the game afresh; gives (text, info) up to its first read.

        The game's own prompts (the title's pause, the instructions
        question) are then lines like any other: step("") answers a pause.
        """
        self.close()
        command = [self.executable, "--json"]
        if self.seed is not None:
            command += ["--seed", str(self.seed)]
        command.append(self.path)
        self._process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8", bufsize=1
        )
        greeting = self._answer()
        if greeting.get("protocol") != PROTOCOL:
            raise PlyxError("plyx speaks protocol %r, this client %d" % (greeting.get("protocol"), PROTOCOL))
        self._score = self.state["score"]
        return greeting["text"], self.state

    def step(self, line):
        """Types one line; gives (text, reward, done, info)."""
        answer = self._request({"line": line})
        reward = self.state["score"] - self._score
        self._score = self.state["score"]
        return answer["text"], reward, self.state["waiting"] == "ended", self.state

    def peek(self, line):
        """What step(line) would give, with nothing changed: (text, info)."""
        answer = self._request({"op": "peek", "line": line})
        return answer["text"], answer["state"]

    def get_state(self):
        """A handle on the whole state, for set_state (kept by plyx, in memory)."""
        return self._request({"op": "snapshot"})["snapshot"]

    def set_state(self, state):
        """Puts a state from get_state back."""
        self._request({"op": "restore", "snapshot": state})
        self._score = self.state["score"]

    def get_valid_actions(self):
        """The lines that change the game from here, one of each group."""
        return [action["line"] for action in self._request({"op": "valid_actions"})["actions"]]

    def get_world_objects(self):
        """Every room, noun and creature of the game, and where each is."""
        return self._request({"op": "world"})["world"]

    def get_status(self):
        """The state now, as in every answer's info."""
        return self._request({"op": "state"})["state"]

    def close(self):
        """Ends the process (the game ends as at the end of input)."""
        if self._process is None:
            return
        process, self._process = self._process, None
        try:
            process.stdin.close()
        except OSError:
            pass
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        process.stdout.close()

    def __enter__(self):
        self.reset()
        return self

    def __exit__(self, *exc):
        self.close()
        return False
