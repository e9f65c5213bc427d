#!/bin/sh
# The writer's warnings of what players will see: a noun without an
# adjective, and AddPoints in a meta-command that can run again and again;
# none for a noun with an adjective or points the command guards (a flag
# it tests and sets, a thing it tests and moves, the game's end).
# Usage: writer_warnings.sh WRITER
set -u
writer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
cat > points.game <<'END'
game T
start hall
room hall
noun bread
  location hall
noun lamp
  adjective BRASS
  location hall
verb DUMMY_VERB1 SING
verb DUMMY_VERB2 DANCE
verb DUMMY_VERB3 BOW
verb DUMMY_VERB4 CLAP
command DUMMY_VERB1
  InRoom hall
  AddPoints 5
command DUMMY_VERB2
  FlagOff 3
  SetFlag 3
  AddPoints 5
command DUMMY_VERB3
  ThingHere lamp
  DestroyThing lamp
  AddPoints 2
command DUMMY_VERB4
  AddPoints 1
  WinGame
END
"$writer" points.game out 2> err
cat > expected <<'END'
plyx-gamewriter: warning: points.game: line 4: noun 200 (BREAD) has no adjective: the game's own texts will print "the  bread", with two blanks; give it an adjective
plyx-gamewriter: warning: points.game: line 13: command 1 (DUMMY_VERB1 ANY ANY): AddPoints 5 gives its points every time the command runs; guard it with a flag (FlagOff and SetFlag) to give them once
END
diff -u expected err || fail=1
[ $fail = 0 ] && echo ok
exit $fail
