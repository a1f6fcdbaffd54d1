#!/bin/bash
# refused.sh TEXT COMMAND...: the command must fail, without crashing, and say exactly one line, which contains TEXT.
text=$1
shift
said=$("$@" 2>&1)
status=$?
[[ ($status == 1 || $status == 2) && $said == *"$text"* && $said != *$'\n'* ]] && exit 0
echo "status $status, and it said: $said" >&2
exit 1
