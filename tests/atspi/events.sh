#!/bin/sh
# What a screen reader hears (events.py), e.g. events.sh --program build/bin/Mensor2
exec sh "$(dirname "$0")/with_gi_python.sh" events.py "$@"
