// plyx-inspect --map: the rooms and exits of a small game, edge by edge.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

const char* kMapGame = R"(game MAP
start hall
room hall 2
  name Hall
  north cellar
  east message 4
  up attic
  specialroom attic
room cellar 3
  name Cold Cellar
  south hall
  light dark
  specialroom hall
  specialnoun lever
room attic 4
  name Attic
  winsgame
  west attic
room pit 5
  name Pit
  killsplayer
  endsgame
  north hall
noun lever
  location cellar
message 4
| The door is painted on.
verb DUMMY_VERB1 PRAY KNEEL
command DUMMY_VERB1
  InRoom cellar
  GoToRoom pit
command PUSH LEVER
  InRoom hall
  ChangeExit 4 pit
command WAIT
  NOT InRoom hall
  GoToRoom attic
command ANY
  GoToRoom attic
)";

std::set<std::string> LinesWith(const std::string& dot, const std::string& mark) {
  std::set<std::string> lines;
  std::istringstream in(dot);
  for (std::string line; std::getline(in, line);)
    if (line.find(mark) != std::string::npos) lines.insert(line);
  return lines;
}

TEST(InspectMap, SmallGameEdgeByEdge) {
  test_support::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(kMapGame, ".", error)) << error;
  ASSERT_TRUE(inspect::LoadForInspection("MAP", error)) << error;
  std::string dot = inspect::MapOf(inspect::ModelOfLoadedGame());
  // Hall and cellar pair up (one edge, both ways); the way up and the
  // pit's north are one-way; the attic's west leads to itself; the message
  // exit is dotted; the magic word (no special noun) and the lever's
  // special move are dashed; the commands' moves from the room of their
  // InRoom are dashed blue (the prayer in the cellar, the lever opening
  // the hall's west exit and the pit's east, its way back), and moves of commands placed in no room (NOT
  // InRoom, no InRoom) are not drawn.
  std::set<std::string> edges = {
      "  r2 -> r3 [label=\"north / south\", dir=both];",
      "  r2 -> r2_east [label=\"east\", style=dotted];",
      "  r2 -> r4 [label=\"up\"];",
      "  r2 -> r4 [label=\"magic word\", style=dashed];",
      "  r3 -> r2 [label=\"special: LEVER\", style=dashed];",
      "  r4 -> r4 [label=\"west\"];",
      "  r5 -> r2 [label=\"north\"];",
      "  r3 -> r5 [label=\"PRAY\", style=dashed, color=blue];",
      "  r2 -> r5 [label=\"west (opened by PUSH LEVER)\", style=dashed, color=blue];",
      "  r5 -> r2 [label=\"east (opened by PUSH LEVER)\", style=dashed, color=blue];",
  };
  EXPECT_EQ(LinesWith(dot, "->"), edges) << dot;
  std::set<std::string> nodes = {
      "  r2 [label=\"Hall\", penwidth=2];",
      "  r3 [label=\"Cold Cellar\", style=filled, fillcolor=gray80];",
      "  r4 [label=\"Attic\", peripheries=2, color=darkgreen];",
      "  r5 [label=\"Pit\", peripheries=2, color=red];",
      "  r2_east [shape=plaintext, fontsize=10, label=\"The door is painted on.\"];",
  };
  for (const std::string& node : nodes) EXPECT_NE(dot.find(node + "\n"), std::string::npos) << node << "\n" << dot;
  EXPECT_EQ(dot.rfind("digraph \"MAP\" {\n", 0), 0u);
}

// Graphviz reads UTF-8: the letters of code page 437 are translated, and
// control bytes become the pictures the screen shows for them.
TEST(InspectMap, NamesAreUtf8) {
  test_support::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(
      "game MAP\nroom cafe 2\n  name \"Caf\\x82 \\x01\\x7F \\xB0\\xDB \\\"q\\\" \\\\\"\n", ".", error))
      << error;
  ASSERT_TRUE(inspect::LoadForInspection("MAP", error)) << error;
  std::string dot = inspect::MapOf(inspect::ModelOfLoadedGame());
  // e acute, a smiling face, a house, a light shade, a full block; the
  // quotes and the backslash escaped as DOT wants them.
  const std::string node = "  r2 [label=\"Caf\xC3\xA9 \xE2\x98\xBA\xE2\x8C\x82 \xE2\x96\x91\xE2\x96\x88 \\\"q\\\" \\\\\"];";
  EXPECT_NE(dot.find(node + "\n"), std::string::npos) << dot;
}

}  // namespace
}  // namespace plyx
