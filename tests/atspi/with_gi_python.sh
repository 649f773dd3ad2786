#!/bin/sh
# Runs the check named first (a script beside this one) with a Python that has
# the system's GObject bindings (a Python of one's own, e.g. pyenv's, usually
# has not); the check says what is missing when none has.
here=$(dirname "$0")
check=$1
shift
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import gi' >/dev/null 2>&1; then
    exec "$python" "$here/$check" "$@"
  fi
done
exec python3 "$here/$check" "$@"
