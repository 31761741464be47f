#!/bin/sh
# run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program under Wine in the
# test prefix, with the ANSI code page 936 and no Wine diagnostics.
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEARCH=win32 LC_ALL=zh_CN.UTF-8
shift
exec wine "$@"
