#!/usr/bin/env bash
# Runs the application without a frame limit and sends it each signal that asks it to stop: it
# must shut its modules down and end with 0, as after its last frame.
set -u
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for signal in HUP TERM INT; do
  "$program" -featuregroup=inprogress >/dev/null 2>"$log" &
  pid=$!
  # The modules have started (and the handlers are in place) once the update module speaks.
  for _ in $(seq 200); do
    grep -q "UESparkle" "$log" && break
    sleep 0.1
  done
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "Brackenfold ended with $status after SIG$signal"
    cat "$log"
    exit 1
  fi
done
