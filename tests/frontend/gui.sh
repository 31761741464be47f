#!/bin/sh
# Virtual display and Wine prefix for the Tessaro tests.
#   gui.sh setup STATE WINDOWS_BUILD GENSAMPLE CMAKE PACKAGE
#                                                Xvfb, prefix, unpacked package, recording
#   gui.sh reference STATE LAMBREC QUANREC       the native converters' text files
#                                                for the recording
#   gui.sh run STATE SCENARIO                    one driver scenario, with screenshots
#   gui.sh rescheck STATE                        the resource check of Tessaro.exe
#   gui.sh bench STATE GENSAMPLE ROUNDS [EARLIER_TESSARO]
#                                                Tessaro's jobs against a batch file
#   gui.sh cleanup STATE                         stops Wine and Xvfb
# Wine runs with LC_ALL=zh_CN.UTF-8, which gives it the ANSI code page 936,
# and with a virtual desktop so that windows have frames and captions. The
# locale must exist (tools/install-deps makes it): without it Wine cannot
# give file names outside ASCII to the Unix side.
set -eu
action=$1 state=$2
here=$(cd "$(dirname "$0")" && pwd)
prefix=$state/prefix
kit=$state/kit
shots=$state/shots

winpath() { printf 'Z:%s' "$1" | tr / '\\'; }

use_wine() {
  export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=win32 LC_ALL=zh_CN.UTF-8 \
    WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=":$(cat "$state/display")"
}

stop_xvfb() {
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid"
  fi
}

case $action in
setup)
  build=$3 gensample=$4 cmake=$5 package=$6
  if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
    echo "the locale zh_CN.UTF-8 is missing: run tools/install-deps" >&2
    exit 1
  fi
  if [ -d "$prefix" ]; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$state"
  mkdir -p "$state" "$kit" "$shots"
  # Xvfb takes a free display and writes its number to descriptor 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" >/dev/null 2>&1 &
  echo $! >"$state/xvfb.pid"
  tries=0
  until [ -s "$state/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "Xvfb did not start" >&2; stop_xvfb; exit 1; }
    sleep 0.1
  done
  # The programs as the package holds them.
  mkdir -p "$state/package"
  (cd "$state/package" && "$cmake" -E tar xf "$package")
  unpacked=$state/package/$(basename "$package" .zip)
  cp "$unpacked/Tessaro.exe" "$unpacked/lambrec.exe" "$unpacked/quanrec.exe" "$kit/"
  cp "$build/tests/frontend/windows/tessaro_driver.exe" "$build/tests/frontend/windows/tessaro_rescheck.exe" \
     "$build/tests/frontend/windows/fakeconv.exe" "$build/tests/frontend/windows/trapprog.exe" \
     "$build/tests/frontend/windows/faketaskbar.dll" "$build/tests/frontend/windows/tessaro_jobbench.exe" "$kit/"
  "$gensample" --records 40 --channels 4 "$kit/run1.dat"
  # For the quick look: more records than a window has pixel columns.
  "$gensample" --records 20000 --channels 8 "$kit/look.dat"
  # A data file that never ends: a pipe whose writer, started by each run,
  # stays silent.
  mkfifo "$kit/endless.dat"
  # A Linux folder tells names apart by case, which Wine's look-ups do not.
  mkdir -p "$kit/cased"
  printf 'lower\r\n' >"$kit/cased/run1pv.txt"
  printf 'UPPER\r\n' >"$kit/cased/RUN1PV.TXT"
  cp "$kit/run1.dat" "$kit/cased/run1.dat"
  cp "$kit/run1.dat" "$kit/cased/RUN1.DAT"
  use_wine
  timeout 120 wineboot -i >/dev/null 2>&1
  timeout 60 wineserver -w
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  # The caption buttons' glyphs.
  cp /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
  # Drive D: as a user's data drive, for pictures that show no build path.
  ln -sfn "$state/drive-d" "$prefix/dosdevices/d:"
  timeout 60 wineserver -w
  ;;
reference)
  lambrec=$3 quanrec=$4
  "$quanrec" "$kit/run1.dat" "$kit/native-pv.txt" 0 0 >/dev/null
  "$lambrec" "$kit/run1.dat" "$kit/native-wl.txt" 0 0 >/dev/null
  ;;
run)
  scenario=$3
  use_wine
  stage=$state/stage/$scenario
  rm -rf "$stage" "$state/drive-d"
  mkdir -p "$state/drive-d"
  # Held open without a byte, so that a converter reading the pipe waits.
  sleep 600 >"$kit/endless.dat" 2>/dev/null </dev/null &
  writer=$!
  mkdir -p "$state/stage"
  # Screenshots on request: the driver writes NAME.req holding WxH+X+Y and
  # waits for NAME.done; NAME.png is the picture, NAME.bmp the same for the
  # driver to read. Drops on request: the driver writes NAME.drop (a point
  # and the paths) and waits for NAME.dropped or NAME.failed.
  (
    while [ -f "$state/xvfb.pid" ]; do
      for request in "$shots"/*.drop; do
        [ -f "$request" ] || continue
        name=${request%.drop}
        [ -f "$name.dropped" ] || [ -f "$name.failed" ] && continue
        if /usr/bin/python3 "$here/xdnd_drop.py" "$request" 2>"$name.why"; then
          rm -f "$name.why"
          touch "$name.dropped"
        else
          mv "$name.why" "$name.failed"
        fi
      done
      for request in "$shots"/*.req; do
        [ -f "$request" ] || continue
        name=${request%.req}
        [ -f "$name.done" ] && continue
        geometry=$(tr -d '\r\n' <"$request")
        import -window root png:- 2>/dev/null | convert - -crop "$geometry" +repage "$name.png" &&
          convert "$name.png" -type TrueColor BMP3:"$name.bmp" && touch "$name.done"
      done
      sleep 0.1
    done
  ) &
  watcher=$!
  set +e
  timeout 240 wine "$kit/tessaro_driver.exe" "$scenario" "$(winpath "$kit")" "$(winpath "$stage")" "$(winpath "$shots")"
  status=$?
  set -e
  kill $watcher $writer 2>/dev/null || true
  # Nothing a scenario started outlives it, and the system's Notepad is back.
  timeout 30 wineserver -k 2>/dev/null || true
  away=$prefix/drive_c/windows/system32/notepad.exe.away
  if [ -f "$away" ]; then mv -f "$away" "$prefix/drive_c/windows/system32/notepad.exe"; fi
  exit $status
  ;;
bench)
  # BENCH_MANY=0 leaves the job of many recordings out.
  gensample=$3 rounds=$4 earlier=${5:-}
  use_wine
  bench=$state/bench
  rm -rf "$bench"
  mkdir -p "$bench/data" "$bench/out"
  # 50 recordings of 2,000 records and 16 channels (272 KB each), and one of
  # 300 MB.
  for i in $(seq -w 1 "${BENCH_MANY:-50}"); do "$gensample" --seed "$i" --records 2000 --channels 16 "$bench/data/many$i.dat"; done
  "$gensample" --records 2200000 --channels 16 "$bench/data/alone.dat"
  if [ -n "$earlier" ]; then
    mkdir -p "$bench/earlier"
    cp "$earlier" "$bench/earlier/Tessaro.exe"
    cp "$kit/quanrec.exe" "$kit/lambrec.exe" "$bench/earlier/"
    earlier=$(winpath "$bench/earlier/Tessaro.exe")
  fi
  set +e
  timeout 3600 wine "$kit/tessaro_jobbench.exe" "$(winpath "$kit")" "$(winpath "$bench/data")" \
    "$(winpath "$bench/out")" "$rounds" ${earlier:+"$earlier"}
  status=$?
  set -e
  timeout 30 wineserver -k 2>/dev/null || true
  rm -rf "$bench"
  exit $status
  ;;
rescheck)
  use_wine
  exec timeout 60 wine "$kit/tessaro_rescheck.exe" "$(winpath "$kit/Tessaro.exe")"
  ;;
cleanup)
  if [ -d "$prefix" ]; then WINEPREFIX=$prefix timeout 30 wineserver -k 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$prefix" "$state/stage"
  ;;
*)
  echo "usage: gui.sh setup|reference|run|rescheck|bench|cleanup STATE ..." >&2
  exit 2
  ;;
esac
