#!/bin/sh
# prefix.sh setup|cleanup DIR: a throw-away Wine prefix for the test run.
set -eu
action=$1 dir=$2
export WINEPREFIX="$dir" WINEDEBUG=-all WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml="
case $action in
  setup)
    wineserver -k 2>/dev/null || true
    rm -rf "$dir"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    ;;
  cleanup)
    wineserver -k 2>/dev/null || true
    rm -rf "$dir"
    ;;
esac
