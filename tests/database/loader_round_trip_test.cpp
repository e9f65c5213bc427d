// A game written by the game-file writer and read back by the loader: every
// field arrives where the file layout puts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "database/loader.h"
#include "database/world.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

using test_support::ReadFileBytes;
using test_support::ScratchDirectory;
using test_support::WriteGameHere;

// Distinctive values everywhere, so that a field read from the wrong place
// shows. Rooms 3 and 4 and noun 201 and creature 301 are gaps.
const char* const kTripSource = R"(
game trip
start hall
treasure vault
resurrection vault
lives 3
maxscore 250
intro
| Welcome to the trip.
| Mind the step.
question 1 What is six times seven?
answer 1 42
question 25 Last one?
answer 25 YES
verb ANY "zero"
verb GET GRAB SEIZE
verb DUMMY_VERB1 XYZZY PLUGH

room hall 2
  name The Great Hall
  localverb CHANGE_LOCATIONS
  localsynonyms CLIMB SCALE
  north vault
  south message locked
  east 7
  west 8
  northeast 9
  northwest 10
  southeast 11
  southwest 12
  up 13
  down 14
  enter 15
  exit -16
  specialroom vault
  specialnoun rope
  seen
  lockeddoor
  points 15
  light lamp
  endsgame
  winsgame
  killsplayer
  description
  | A hall of grey stone.
  |   Banners hang here.
  help
  | Try the vault.
  special
  | You climb the banners.

room vault 5
  name Vault
  light dark
  description
  | Cold and bare.

noun lamp 200
  name LAMP
  short a tin lamp
  adjective TIN
  plural
  position "under the TABLE"
  anchor
  anchornoun rope
  synonyms LAMP LANTERN
  location carried
  weight 17
  size 19
  key rope
  pushable
  pullable
  turnable
  playable
  readable
  on
  openable
  open
  lockable
  locked
  edible
  wearable
  drinkable
  poisonous
  movable
  lightsource
  canshoot
  shots 21
  points 23
  winswhentaken
  description
  | The lamp.
  push
  | Pushed.
  pull
  | Pulled.
  text
  | Made in the hollow.
  turn
  | Turned.
  play
  | Played.

noun rope 202
  short a coil of rope
  location hall
  description

noun box 203
  short a box
  location hall
  openable

noun coin 204
  short a coin
  location box

noun hat 205
  short a hat
  location worn

noun gem 206
  short a gem
  location troll

creature troll 300
  short A troll glowers.
  adjective HUGE
  synonyms TROLL BRUTE
  follows
  location vault
  weapon lamp
  hostile
  points 31
  attacked 2
  tolerates 4
  patience 6
  waited 1
  gender male
  description
  | Warts and all.

creature bat 302
  short A bat flits.
  hassynonyms no
  synonyms BAT
  location hall
  gender female

message locked 7
| The way south is locked.

command GET LAMP
  InRoom hall
  NOT ThingCarried lamp
  ShowMessage locked
command ANY
  FlagOn 5
  OR
  CounterIs 3 7
  SetFlag 6
command GET ANY
  Redirect
  redirect DROP NOUN
command TELL ANY ANY for troll
  ShowMessage 7
command ANY ANY ANY for anybody
  DoneWithTurn
command LOOK
  raw 300 0 -1
)";

// Each test writes the game and loads it again, so none depends on what another changed. The
// source uses labels before they are defined, such as hall in the start line and rope inside the
// lamp, so these tests also cover label lookup. A fatal failure in SetUp keeps the test body from
// running on a half-loaded world.
class LoaderRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    std::string error;
    ASSERT_TRUE(WriteGameHere(kTripSource, error)) << error;
    ASSERT_TRUE(LoadGame("TRIP", error)) << error;
    EXPECT_EQ(error, "");
  }
  // TearDown runs before the members are destroyed, so the description file is closed before the
  // scratch directory goes away. Some platforms cannot delete a file that is still open.
  void TearDown() override { DescriptionFile().Close(); }

  ScratchDirectory dir_;
};

// Failures are reported at the lines in this helper, so the label is what tells the calls apart.
void ExpectRange(DescriptionRange r, int start, int lines, const char* what) {
  EXPECT_EQ(r.Start, start) << what;
  EXPECT_EQ(r.Lines, lines) << what;
}

TEST_F(LoaderRoundTrip, Counts) {
  const WorldState& s = State();
  EXPECT_EQ(s.StartRoom, 2);
  EXPECT_EQ(s.CurrentRoom, 2);
  EXPECT_EQ(s.TreasureRoom, 5);
  EXPECT_EQ(s.ResurrectionRoom, 5);
  EXPECT_EQ(s.MaxLives, 3);
  EXPECT_EQ(s.MaxScore, 250);
  // These are the highest numbers in use, not counts: two rooms are defined, but the vault is
  // number 5. Loops up to them therefore pass over gaps such as rooms 3 and 4.
  EXPECT_EQ(s.MaxRoom, 5);
  EXPECT_EQ(s.MaxNoun, 206);
  EXPECT_EQ(s.MaxCreature, 302);
  // Six commands and the redirection target that follows the third.
  EXPECT_EQ(s.CommandCount, 7);
  EXPECT_TRUE(s.HasCommands);
  EXPECT_EQ(s.CarriedCount, 1);  // the lamp
  EXPECT_EQ(s.WornCount, 1);     // the hat
}

TEST_F(LoaderRoundTrip, QuestionsSynonymsAndPronouns) {
  const GameTables& t = Tables();
  EXPECT_EQ(t.Questions[1], "What is six times seven?");
  EXPECT_EQ(t.Answers[1], "42");
  // Unused questions and answers hold NONE in capitals, while unused verbs below hold none in
  // small letters; code comparing these markers must keep the case.
  EXPECT_EQ(t.Questions[2], "NONE");
  EXPECT_EQ(t.Answers[24], "NONE");
  EXPECT_EQ(t.Questions[25], "Last one?");
  EXPECT_EQ(t.Answers[25], "YES");
  // A quoted value is stored as it stands, without the spaces put around a word list. For GET the
  // list leaves out the verb itself and has a space at both ends, so a search for a word with its
  // spaces also finds the first and last entries.
  EXPECT_EQ(t.VerbSynonyms[0], "zero");
  EXPECT_EQ(t.VerbSynonyms[33], " GRAB SEIZE ");
  EXPECT_EQ(t.VerbSynonyms[56], " XYZZY PLUGH ");
  EXPECT_EQ(t.VerbSynonyms[57], "none");
  EXPECT_EQ(t.VerbSynonyms[105], "none");
  // The pronoun index agrees with the Gender values checked in the creature test: 1 is female and
  // 2 is male. IsAre takes 1 for the plural form, the value the lamp's Plural field holds.
  EXPECT_EQ(t.SubjectPronounCap[2], "He");
  EXPECT_EQ(t.ObjectPronoun[1], "her");
  EXPECT_EQ(t.AngryVerb1[2], "snears");
  EXPECT_EQ(t.AngryVerb2[1], "screams");
  EXPECT_EQ(t.IsAre[1], "are");
  EXPECT_EQ(t.ItThem[0], "it");
}

// Start is a record number in the description file and Lines is the number of records that follow
// from there. The hall's two lines take records 4 and 5, so its help starts at 6 and its special
// text at 7. A text that was not given has 0 for both, which cannot be mistaken for a real start
// because record 0 is unused.
TEST_F(LoaderRoundTrip, DescriptionRangesFollowTheLayoutOrder) {
  // Record 0 is unused; the intro, the messages, the rooms (description,
  // help, special), the nouns (description, push, pull, text, turn, play)
  // and the creatures follow in that order.
  const GameTables& t = Tables();
  ExpectRange(t.IntroText, 1, 2, "intro");
  ExpectRange(t.MessageText[7], 3, 1, "message 7");
  ExpectRange(t.MessageText[1], 0, 0, "message 1");
  ExpectRange(t.RoomDescription[2], 4, 2, "hall description");
  // One table serves room help and noun descriptions, indexed by the room or noun number. It works
  // because the two number ranges do not overlap: the rooms here are 2 and 5, and the nouns start
  // at 200.
  ExpectRange(t.HelpOrNounDescription[2], 6, 1, "hall help");
  ExpectRange(t.RoomSpecial[2], 7, 1, "hall special");
  ExpectRange(t.RoomDescription[3], 0, 0, "room 3");
  ExpectRange(t.RoomDescription[5], 8, 1, "vault description");
  ExpectRange(t.HelpOrNounDescription[5], 0, 0, "vault help");
  ExpectRange(t.HelpOrNounDescription[200], 9, 1, "lamp description");
  ExpectRange(t.NounPush[200], 10, 1, "lamp push");
  ExpectRange(t.NounPull[200], 11, 1, "lamp pull");
  ExpectRange(t.NounText[200], 12, 1, "lamp text");
  ExpectRange(t.NounTurn[200], 13, 1, "lamp turn");
  ExpectRange(t.NounPlay[200], 14, 1, "lamp play");
  // The rope's description is given but empty: it starts where the next
  // text starts and has no lines.
  ExpectRange(t.HelpOrNounDescription[202], 15, 0, "rope description");
  ExpectRange(t.HelpOrNounDescription[203], 0, 0, "box description");
  ExpectRange(t.CreatureDescription[300], 15, 1, "troll description");
  ExpectRange(t.CreatureDescription[302], 0, 0, "bat description");
}

TEST_F(LoaderRoundTrip, DescriptionFileHoldsTheLines) {
  RecordFile& file = DescriptionFile();
  ASSERT_TRUE(file.IsOpen());
  // Records 0 to 15 make 16: the unused one and the 15 text lines of the source.
  EXPECT_EQ(file.RecordCount(), 16);
  struct Case {
    long record;
    const char* text;
  } cases[] = {
      {0, ""}, {1, "Welcome to the trip."}, {3, "The way south is locked."},
      {5, "  Banners hang here."}, {12, "Made in the hollow."}, {15, "Warts and all."},
  };
  // A record is one length byte followed by room for 80 characters.
  std::uint8_t bytes[81];
  for (const Case& c : cases) {
    ASSERT_TRUE(file.ReadAt(c.record, bytes));
    LineText line;
    line.Decode(bytes);
    EXPECT_EQ(line, c.text) << "record " << c.record;
  }
  // The bytes beyond a line's length are zero.
  ASSERT_TRUE(file.ReadAt(3, bytes));
  EXPECT_EQ(bytes[0], 24);
  for (int i = 25; i < 81; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(LoaderRoundTrip, Rooms) {
  const RoomRecord* hall = RoomAt(2);
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->Name, "The Great Hall");
  EXPECT_EQ(hall->LocalVerb, "CHANGE_LOCATIONS");
  EXPECT_EQ(hall->LocalSynonyms, " CLIMB SCALE ");
  // The order is north, south, east, west, northeast, northwest, southeast, southwest, up, down,
  // enter, exit. An exit that shows a message is stored as 1000 plus the message number, so
  // message 7 gives 1007. The negative number for exit passes through unchanged.
  const int exits[12] = {5, 1007, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16};
  for (int d = 0; d < 12; ++d) EXPECT_EQ(hall->Exits[d], exits[d]) << "exit " << d;
  EXPECT_EQ(hall->SpecialRoom, 5);
  EXPECT_TRUE(hall->Seen);
  EXPECT_EQ(hall->SpecialNoun, 202);
  EXPECT_TRUE(hall->LockedDoor);
  EXPECT_EQ(hall->ContentsCount, 2);  // the rope and the box; the bat is no noun
  EXPECT_EQ(hall->Points, 15);
  // Light holds either a noun number, here the lamp, or a small code: the vault's "light dark"
  // arrives as 1.
  EXPECT_EQ(hall->Light, 200);
  EXPECT_TRUE(hall->EndsGame);
  EXPECT_TRUE(hall->WinsGame);
  EXPECT_TRUE(hall->KillsPlayer);

  // A gap inside the range still has a record, named none, so a null check does not detect it.
  // Null comes back past the highest room, as for room 6 below.
  for (int gap : {3, 4}) {
    const RoomRecord* room = RoomAt(gap);
    ASSERT_NE(room, nullptr) << gap;
    EXPECT_EQ(room->Name, "none");
  }
  const RoomRecord* vault = RoomAt(5);
  ASSERT_NE(vault, nullptr);
  EXPECT_EQ(vault->Name, "Vault");
  EXPECT_EQ(vault->Light, 1);
  EXPECT_FALSE(vault->Seen);
  EXPECT_FALSE(vault->KillsPlayer);
  EXPECT_EQ(vault->ContentsCount, 0);
  EXPECT_EQ(RoomAt(6), nullptr);
}

TEST_F(LoaderRoundTrip, Nouns) {
  const NounRecord* lamp = NounAt(200);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Name, "LAMP");
  EXPECT_EQ(lamp->ShortDescription, "a tin lamp");
  EXPECT_EQ(lamp->Adjective, "TIN");
  EXPECT_EQ(lamp->Plural, 1);
  EXPECT_EQ(lamp->Position, "under the TABLE");
  EXPECT_TRUE(lamp->IsAnchor);
  EXPECT_EQ(lamp->AnchorNoun, 202);
  EXPECT_TRUE(lamp->HasSynonyms);
  EXPECT_EQ(lamp->Synonyms, " LAMP LANTERN ");
  // Location is one number that can mean carried, worn, a room, a container or a creature. The
  // nouns below cover the other kinds: the rope is in room 2, the coin in noun 203 and the gem
  // with creature 300.
  EXPECT_EQ(lamp->Location, kCarried);
  EXPECT_EQ(lamp->Weight, 17);
  EXPECT_EQ(lamp->Size, 19);
  EXPECT_EQ(lamp->Key, 202);
  // The flags are checked together, so a failure does not name the one that is false. The source
  // sets each of them on the lamp; the raw byte test checks where some of the fields lie.
  for (bool flag : {lamp->Pushable, lamp->Pullable, lamp->Turnable, lamp->Playable,
                    lamp->Readable, lamp->IsOn, lamp->Openable, lamp->IsOpen, lamp->Lockable,
                    lamp->IsLocked, lamp->Edible, lamp->Wearable, lamp->Drinkable,
                    lamp->Poisonous, lamp->Movable, lamp->LightSource, lamp->CanShoot,
                    lamp->WinsWhenTaken})
    EXPECT_TRUE(flag);
  EXPECT_EQ(lamp->Shots, 21);
  EXPECT_EQ(lamp->Points, 23);
  EXPECT_EQ(lamp->ContentsCount, 0);

  // The rope gives little in the source, so it shows the defaults. Note that the missing adjective
  // is NO_ADJ while the missing position is none.
  const NounRecord* rope = NounAt(202);
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->Name, "ROPE");  // the label, upper case, when no name is given
  EXPECT_EQ(rope->Adjective, "NO_ADJ");
  EXPECT_EQ(rope->Position, "none");
  EXPECT_FALSE(rope->HasSynonyms);
  EXPECT_FALSE(rope->Movable);
  EXPECT_EQ(rope->Location, 2);

  const NounRecord* gap = NounAt(201);
  ASSERT_NE(gap, nullptr);
  // An undefined noun number has a record too, and its location of 0 puts it nowhere in the game.
  EXPECT_EQ(gap->Location, 0);

  // The writer or loader works out the contents count from the locations of other nouns; the box's
  // own source entry does not mention the coin.
  EXPECT_EQ(NounAt(203)->ContentsCount, 1);  // the coin in the box
  EXPECT_EQ(NounAt(204)->Location, 203);
  EXPECT_EQ(NounAt(205)->Location, kWorn);
  EXPECT_EQ(NounAt(206)->Location, 300);
  EXPECT_EQ(NounAt(207), nullptr);
}

TEST_F(LoaderRoundTrip, Creatures) {
  const CreatureRecord* troll = CreatureAt(300);
  ASSERT_NE(troll, nullptr);
  // No name line is given, so the label in capitals becomes the name, as it does for the rope.
  EXPECT_EQ(troll->Name, "TROLL");
  EXPECT_EQ(troll->ShortDescription, "A troll glowers.");
  EXPECT_EQ(troll->Adjective, "HUGE");
  EXPECT_TRUE(troll->HasSynonyms);
  EXPECT_EQ(troll->Synonyms, " TROLL BRUTE ");
  EXPECT_TRUE(troll->Follows);
  EXPECT_EQ(troll->Location, 5);
  EXPECT_EQ(troll->KillingWeapon, 200);
  EXPECT_TRUE(troll->Hostile);
  EXPECT_EQ(troll->Points, 31);
  EXPECT_EQ(troll->ContentsCount, 1);  // the gem
  EXPECT_EQ(troll->TimesAttacked, 2);
  EXPECT_EQ(troll->AttacksTolerated, 4);
  EXPECT_EQ(troll->Patience, 6);
  EXPECT_EQ(troll->TurnsWaited, 1);
  EXPECT_EQ(troll->Gender, 2);

  const CreatureRecord* bat = CreatureAt(302);
  ASSERT_NE(bat, nullptr);
  EXPECT_FALSE(bat->HasSynonyms);  // "hassynonyms no" wins over the list
  EXPECT_EQ(bat->Synonyms, " BAT ");
  EXPECT_EQ(bat->Gender, 1);
  EXPECT_FALSE(bat->Follows);
  // Creature 301 is a gap with a record, while 303 lies past the end and has none.
  ASSERT_NE(CreatureAt(301), nullptr);
  EXPECT_EQ(CreatureAt(303), nullptr);
}

// Commands are stored in order of key, not of source: LOOK comes last in the source but is command
// 2, because its key 19 is below 33 for GET. Commands for anybody use key 106, and those for a
// creature use its number, so the troll's is 300. Within a key the source order stays.
TEST_F(LoaderRoundTrip, CommandsAreGroupedByKey) {
  const GameTables& t = Tables();
  struct Range {
    int key, first, last;
  } ranges[] = {{0, 1, 1}, {19, 2, 2}, {33, 3, 5}, {106, 6, 6}, {300, 7, 7}};
  for (const Range& r : ranges) {
    EXPECT_EQ(t.VerbFirstCommand[r.key], r.first) << "key " << r.key;
    EXPECT_EQ(t.VerbLastCommand[r.key], r.last) << "key " << r.key;
  }
  // A key without commands is recognised by a negative last number, so a loop from first to last
  // does not run for it.
  for (int key : {1, 32, 34, 105, 107, 299, 301, 399}) EXPECT_LT(t.VerbLastCommand[key], 0) << key;

  // Tokens are a code followed by its arguments. FlagOn 5 gives 57 5, OR gives 91, CounterIs 3 7
  // gives 70 3 7 and SetFlag 6 gives 154 6, which fills eight slots. Labels become numbers: the
  // hall is 2, the lamp 200 and the message locked 7. The raw line is stored as written, without
  // translation. Words left out of a command line become ANY.
  struct Expected {
    int k, verbNumber;
    const char *verb, *noun, *object;
    std::array<int16, 8> tokens;
  } commands[] = {
      {1, 0, "ANY", "ANY", "ANY", {57, 5, 91, 70, 3, 7, 154, 6}},
      {2, 19, "LOOK", "ANY", "ANY", {300, 0, -1, 0, 0, 0, 0, 0}},
      {3, 33, "GET", "LAMP", "ANY", {0, 2, 90, 15, 200, 148, 7, 0}},
      {4, 33, "GET", "ANY", "ANY", {127, 0, 0, 0, 0, 0, 0, 0}},
      {5, 2041, "DROP", "NOUN", "ANY", {0, 0, 0, 0, 0, 0, 0, 0}},
      {6, 106, "ANY", "ANY", "ANY", {171, 0, 0, 0, 0, 0, 0, 0}},
      {7, 300, "TELL", "ANY", "ANY", {148, 7, 0, 0, 0, 0, 0, 0}},
  };
  for (const Expected& e : commands) {
    const CommandRecord* c = CommandAt(e.k);
    ASSERT_NE(c, nullptr) << e.k;
    EXPECT_EQ(c->VerbNumber, e.verbNumber) << e.k;
    EXPECT_EQ(c->Verb, e.verb) << e.k;
    EXPECT_EQ(c->Noun, e.noun) << e.k;
    EXPECT_EQ(c->Object, e.object) << e.k;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c->Tokens[i], e.tokens[i]) << e.k << " slot " << i + 1;
    // Unused slots are zero, but zero is also the code of InRoom, as command 3 shows in its first
    // slot. The value alone does not tell an empty slot from that test.
    for (int i = 8; i < kTokenSlots; ++i) EXPECT_EQ(c->Tokens[i], 0) << e.k << " slot " << i + 1;
  }
  EXPECT_EQ(CommandAt(8), nullptr);
}

TEST_F(LoaderRoundTrip, RawBytesSitAtTheirOffsets) {
  // Read straight from the files, not through the records' own decoding.
  std::string rooms = ReadFileBytes("TRIP.DA2");
  // The file holds rooms 2 to 5, four records of 174 bytes with the gaps included. The first
  // record is the lowest room, so room n sits at (n - 2) * 174 and room 5 starts at 522.
  ASSERT_EQ(rooms.size(), 4u * 174);
  auto byte = [](const std::string& s, std::size_t at) { return static_cast<std::uint8_t>(s[at]); };
  // The low byte comes first. The cast to 16 bits brings back the sign: 0xF0 and 0xFF join to
  // 0xFFF0, which is -16.
  auto int16At = [&](const std::string& s, std::size_t at) {
    return static_cast<int16>(byte(s, at) | (byte(s, at + 1) << 8));
  };
  EXPECT_EQ(byte(rooms, 0), 14);  // "The Great Hall"
  EXPECT_EQ(rooms.substr(1, 14), "The Great Hall");
  EXPECT_EQ(byte(rooms, 15), 0);  // zeroed padding
  // The twelve exits take two bytes each from offset 135, so exit d is at 135 + 2 * d. The last
  // one, d = 11, is at 157.
  EXPECT_EQ(int16At(rooms, 135), 5);      // north
  EXPECT_EQ(int16At(rooms, 137), 1007);   // south, message 7
  EXPECT_EQ(int16At(rooms, 157), -16);    // exit
  EXPECT_EQ(byte(rooms, 158), 0xFF);      // little-endian high byte of -16
  EXPECT_EQ(int16At(rooms, 162), 202);    // SpecialNoun
  EXPECT_EQ(int16At(rooms, 169), 200);    // Light
  EXPECT_EQ(byte(rooms, 173), 1);         // KillsPlayer
  EXPECT_EQ(rooms.substr(3 * 174 + 1, 5), "Vault");  // room 5 is the fourth record

  std::string nouns = ReadFileBytes("TRIP.DA3");
  // Seven records cover nouns 200 to 206, gap 201 included, so the box, 203, is at index 3.
  ASSERT_EQ(nouns.size(), 7u * 268);
  EXPECT_EQ(nouns.substr(1, 4), "LAMP");
  EXPECT_EQ(byte(nouns, 127), 1);       // Plural
  EXPECT_EQ(int16At(nouns, 236), 1);    // Location CARRIED
  EXPECT_EQ(int16At(nouns, 238), 17);   // Weight
  EXPECT_EQ(int16At(nouns, 261), 21);   // Shots
  EXPECT_EQ(byte(nouns, 267), 1);       // WinsWhenTaken
  EXPECT_EQ(int16At(nouns, 3 * 268 + 265), 1);  // the box's ContentsCount

  std::string creatures = ReadFileBytes("TRIP.DA4");
  ASSERT_EQ(creatures.size(), 3u * 228);
  EXPECT_EQ(int16At(creatures, 210), 5);   // Location
  EXPECT_EQ(int16At(creatures, 223), 6);   // Patience
  EXPECT_EQ(byte(creatures, 227), 2);      // Gender

  std::string commands = ReadFileBytes("TRIP.DA5");
  ASSERT_EQ(commands.size(), 7u * 131);
  // Command records are numbered from 1, so the third starts after two records, at byte 262. A
  // string field begins with its length byte, which is why the verb's text is read at offset 3 and
  // the noun's at 26. Token slot n is at 71 + 2 * (n - 1), which puts slot 6 at 81.
  std::size_t third = 2 * 131;
  EXPECT_EQ(int16At(commands, third), 33);
  EXPECT_EQ(commands.substr(third + 3, 3), "GET");
  EXPECT_EQ(commands.substr(third + 26, 4), "LAMP");
  EXPECT_EQ(int16At(commands, third + 71), 0);     // slot 1: InRoom
  EXPECT_EQ(int16At(commands, third + 73), 2);     // slot 2: the hall
  EXPECT_EQ(int16At(commands, third + 75), 90);    // slot 3: NOT
  EXPECT_EQ(int16At(commands, third + 81), 148);   // slot 6: ShowMessage
  EXPECT_EQ(int16At(commands, third + 83), 7);     // slot 7: message 7
  EXPECT_EQ(int16At(commands, 4 * 131), 2041);     // the redirection target
}

TEST_F(LoaderRoundTrip, CountsFileIsCrLfText) {
  std::string da1 = ReadFileBytes("TRIP.DA1");
  // The first four lines are the start room 2, the treasure room 5, the resurrection room 5 and
  // the 3 lives.
  EXPECT_EQ(da1.substr(0, 12), "2\r\n5\r\n5\r\n3\r\n");
  // Lines 14 and 15: question 1 and answer 1.
  EXPECT_NE(da1.find("\r\n2\r\nWhat is six times seven?\r\n42\r\n"), std::string::npos);
  // The numbers after TRUE agree with the command ranges tested above: key 0 runs from 1 to 1, and
  // key 1, which has no commands, has 0 and -1.
  EXPECT_NE(da1.find("\r\nTRUE\r\n1\r\n1\r\n0\r\n-1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace plyx
