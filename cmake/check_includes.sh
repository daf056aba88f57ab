#!/usr/bin/env bash
# check_includes.sh 'visible|folders' FOLDER...
# Fails when a file of a layer includes something from a folder that the layer may not see.
visible=$1
shift
if grep -rnsE '^#include "' "$@" | grep -vE "#include \"($visible)/"; then
  echo "error: this layer may only include from: ${visible//|/ }" >&2
  exit 1
fi
