#!/bin/sh
# Writes the dynamic list of a shared library from its objects: its weak data (inline variables, statics of
# inline functions and their guards, template members), which a program linking the library may define
# too and which must stay one object; every other reference binds inside the library. Virtual tables and
# type information bind inside too: a copy of them in the program is as good (types compare by name).
# Usage: preemptible_data_list.sh NM OUTPUT OBJECT...
set -eu
nm=$1
output=$2
shift 2
{
  echo "{"
  "$nm" -P --defined-only "$@" | awk '($2 == "V" || $2 == "u") && $1 !~ /^_ZT[VIS]/ { print "  " $1 ";" }' | sort -u
  echo "};"
} > "$output.tmp"
mv "$output.tmp" "$output"
