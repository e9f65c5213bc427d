#!/bin/sh
# The Python client's tests (pytest) for CTest: the first python3 that has
# pytest (Debian's python3-pytest), else skipped with the reason (77).
# Usage: run.sh PLYX DEMO_DIR
here=$(dirname "$0")
for python in python3 /usr/bin/python3; do
  if command -v "$python" >/dev/null 2>&1 && "$python" -c "import pytest" 2>/dev/null; then
    PLYX=$1 PLYX_DEMO=$2 exec "$python" -m pytest -q -p no:cacheprovider "$here"
  fi
done
echo "skipped: no python3 with pytest (Debian package python3-pytest)"
exit 77
