#!/bin/sh
# Runs tab_walk.py with a Python that has the system's GObject bindings (a
# Python of one's own, e.g. pyenv's, usually has not); tab_walk.py says what is
# missing when none has.
here=$(dirname "$0")
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import gi' >/dev/null 2>&1; then
    exec "$python" "$here/tab_walk.py" "$@"
  fi
done
exec python3 "$here/tab_walk.py" "$@"
