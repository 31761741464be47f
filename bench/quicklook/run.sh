#!/bin/sh
# run.sh WORK GENSAMPLE QUICKLOOK_BENCH [WINDOWS_BUILD_DIR WINE_DIR]: makes a
# recording of about 3.6 GB (8 channels) in WORK once, runs the native
# benchmark on it, and the windows build's under Wine when there is one.
set -eu
work=$1 gensample=$2 bench=$3 windows=${4:-} wine=${5:-}
mkdir -p "$work"
recording=$work/recording.dat
records=50000000  # 2412 + 72 bytes each: 3.6 GB
want=$((2412 + 72 * records))
if [ ! -f "$recording" ] || [ "$(stat -c %s "$recording")" -ne "$want" ]; then
  "$gensample" --records "$records" --channels 8 "$recording"
fi
echo "== native"
"$bench" "$recording"
exe=$windows/bench/quicklook/quicklook_bench.exe
if [ -n "$windows" ] && [ -f "$exe" ]; then
  echo "== windows build under Wine"
  "$wine/prefix.sh" setup "$work/wineprefix"
  # The recording through drive Z:, as the root.
  "$wine/run.sh" "$work/wineprefix" "$exe" "Z:$(echo "$recording" | tr / '\\\\')" > "$work/wine.txt" 2>&1 || true
  cat "$work/wine.txt"
  "$wine/prefix.sh" cleanup "$work/wineprefix"
fi
