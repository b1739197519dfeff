#!/bin/sh
# Fails when a front-end folder includes one above it. The front-end is layered
# io <- ui <- game <- app, and the engine sits apart below it: each folder may
# include only the folders named after it here.
set -eu
cd "$(dirname "$0")/.."

allowed() {
  case "$1" in
    io) echo "io engine" ;;
    ui) echo "ui io" ;;
    game) echo "game ui io engine" ;;
    app) echo "app game ui io" ;;
    engine) echo "engine" ;;
  esac
}

upward=0
for layer in io ui game app engine; do
  [ -d "$layer" ] || continue
  # Each project include as "file:line:folder".
  for hit in $(grep -rnoE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' "$layer" \
               | sed -E 's/#include "([a-z_]+)\/$/\1/'); do
    target=${hit##*:}
    case " $(allowed "$layer") " in
      *" $target "*) ;;
      *)
        echo "upward include: ${hit%:*} includes $target/ ($layer may include: $(allowed "$layer"))"
        upward=$((upward + 1)) ;;
    esac
  done
done
echo "front-end layers: $upward upward includes"
[ "$upward" -eq 0 ]
