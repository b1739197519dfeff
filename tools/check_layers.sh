#!/bin/sh
# Fails when an engine layer includes a header of a layer above it. The layers, bottom up:
# platform <- core <- eval <- search <- protocol. Prints the count per layer and each offence.
set -eu
cd "$(dirname "$0")/.."
layers="platform core eval search protocol"
status=0
above="$layers"
for layer in $layers; do
  above=${above#"$layer"}
  above=${above# }
  pattern=$(echo "$above" | sed 's/ /\\|/g')
  offences=""
  if [ -n "$pattern" ]; then
    offences=$(grep -n "^#include \"engine/\($pattern\)/" engine/"$layer"/* || true)
  fi
  count=$(printf '%s' "$offences" | grep -c . || true)
  echo "$layer: $count upward includes"
  if [ "$count" -gt 0 ]; then
    echo "$offences"
    status=1
  fi
done
exit $status
