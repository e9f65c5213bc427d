#!/bin/sh
# Every row of a parameterised table is listed by what it is: a name from
# its name generator and a printer for its value. A row without a printer
# is listed as its raw bytes ("88-byte object <B0-93 ...>"), addresses
# included, so its CTest name changes from build to build.
# Usage: parameter_names.sh TEST_PROGRAM...
set -eu
status=0
for program in "$@"; do
  listing=$("$program" --gtest_list_tests)
  if printf '%s\n' "$listing" | grep -E -e '-byte object|GetParam\(\) = [0-9]+-byte' >/dev/null; then
    echo "$program: rows listed as raw bytes:"
    printf '%s\n' "$listing" | grep -B1 -e '-byte object' | head -20
    status=1
  fi
  # A name says what the row is: no name that is only a number.
  if printf '%s\n' "$listing" | grep -E '^  [0-9]+( |$)' >/dev/null; then
    echo "$program: rows named by their number alone:"
    printf '%s\n' "$listing" | grep -E '^  [0-9]+( |$)' | head -20
    status=1
  fi
done
exit $status
