#!/bin/sh
# The Tab walk (tab_walk.py), e.g. tab_walk.sh --program build/bin/Mensor2 [--update]
exec sh "$(dirname "$0")/with_gi_python.sh" tab_walk.py "$@"
