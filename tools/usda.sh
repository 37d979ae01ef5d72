#!/bin/bash
# Makes the standard food databases in data/Databases again from the USDA
# National Nutrient Database for Standard Reference, release 24 (public
# domain), fetched by tools/usda_bron.sh. The files are replaced only when the
# conversion succeeds. Usage: tools/usda.sh BUILD-FOLDER
set -euo pipefail
bouw=${1:?usage: tools/usda.sh BUILD-FOLDER}
repo=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --build "$bouw" --target dv_usda_sr24
"$repo/tools/usda_bron.sh" "$tmp"
"$bouw/tools/dv_usda_sr24" "$tmp/usda_sr24" "$tmp/Databases"
rm -f "$repo"/data/Databases/*.dat
cp "$tmp"/Databases/*.dat "$repo/data/Databases/"
