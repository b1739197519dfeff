#!/bin/sh
# Fails when a folder includes a header it may not: the engine is layered
# platform <- core <- eval <- search <- protocol and includes nothing of the front-end;
# the front-end is layered io <- ui <- game <- app and reaches the engine only through
# its front header (and io its clock through the bottom layer). Given the build's folder
# of include trees (<build>/layers), also fails when a layer's tree, the only project
# include path its library compiles with, holds a header the layer may not include.
# Prints the count per folder and each offence.
# Usage: tools/check_layers.sh [<build>/layers]
set -eu
trees=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

# Each folder with what it may include: folders (ending in "/") or single headers.
engine_below=""
rules=""
for layer in platform core eval search protocol; do
  engine_below="$engine_below engine/$layer/"
  rules="$rules
engine/$layer:$engine_below"
done
front_header=engine/protocol/engine_front.h
rules="$rules
io: io/ engine/platform/
ui: ui/ io/
game: game/ ui/ io/ $front_header
app: app/ game/ ui/ io/ $front_header"

# Whether the header (first argument) is among the permitted folders and headers (second).
allowed() {
  for entry in $2; do
    case "$entry" in
      */) case "$1" in "$entry"*) return 0 ;; esac ;;
      *) [ "$1" = "$entry" ] && return 0 ;;
    esac
  done
  return 1
}

status=0
while IFS=: read -r folder permitted; do
  [ -n "$folder" ] && [ -d "$folder" ] || continue
  offences=""
  # Each project include as "file:line:included/path.h".
  for hit in $(grep -rnoE '^#include "[a-z_]+/[^"]+"' --include='*.h' --include='*.cpp' "$folder" \
               | sed -E 's/#include "([^"]+)"$/\1/'); do
    allowed "${hit##*:}" "$permitted" || offences="$offences
  $hit"
  done
  tree="$trees/${folder##*/}"
  if [ -n "$trees" ] && [ -d "$tree" ]; then
    for header in $(cd "$tree" && find -L . -type f -name '*.h' | sed 's|^\./||'); do
      allowed "$header" "$permitted" || offences="$offences
  $tree/$header"
    done
  fi
  count=$(printf '%s' "$offences" | grep -c . || true)
  echo "$folder: $count forbidden includes"
  if [ "$count" -gt 0 ]; then
    echo "$offences" | sed '/^$/d'
    echo "  ($folder may include:$permitted)"
    status=1
  fi
done <<RULES
$rules
RULES
exit $status
