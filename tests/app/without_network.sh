#!/bin/sh
# Runs a test program with the program's built-in hosts in a network namespace
# of its own, which has no network at all. Making one needs root.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: a network namespace needs root"
  exit 77
fi
exec unshare --net env MODIAN_TEST_BUILT_IN_HOSTS=1 "$@"
