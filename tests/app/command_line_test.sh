#!/bin/sh
# The program refuses what it cannot run, with a message and a non-zero exit, and never hangs or
# leaves a data folder behind when it only looks.
#   command_line_test.sh DORVEL
dorvel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# expect CODE MESSAGE-PART ARGS...: the run ends within 20 s with CODE and MESSAGE-PART on stderr.
expect() {
  code=$1; part=$2; shift 2
  timeout 20 "$dorvel" "$@" >"$work/out" 2>"$work/err" </dev/null
  got=$?
  if [ "$got" -ne "$code" ] || { [ -n "$part" ] && ! grep -qF -- "$part" "$work/err"; }; then
    echo "FAIL: dorvel $*: exit $got (wanted $code), stderr:"; cat "$work/err"; failed=1
  fi
}
mkfifo "$work/fifo"
expect 2 "is a folder, not a file" --headless --data-dir "$work/d1" --scenario "$work"
expect 2 "not a regular file" --headless --data-dir "$work/d1" --scenario /dev/zero
expect 2 "not a regular file" --headless --data-dir "$work/d1" --scenario "$work/fifo"
expect 2 "--level 999: there are" --headless --data-dir "$work/d1" --level 999
expect 0 "" --dump-prefs --data-dir "$work/never-made"
if [ -e "$work/never-made" ]; then echo "FAIL: --dump-prefs created the data folder"; failed=1; fi
exit $failed
