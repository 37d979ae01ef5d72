#!/bin/bash
# Makes the standard food databases in data/Databases again from the USDA
# National Nutrient Database for Standard Reference, release 24 (public
# domain), which Debian's package cronometer carries as one XML file per food
# in usr/share/cronometer/usda_sr24.jar. Only that data file is read; the
# package is not installed. Usage: tools/usda.sh BUILD-FOLDER
set -euo pipefail
bouw=${1:?usage: tools/usda.sh BUILD-FOLDER}
repo=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --build "$bouw" --target dv_usda_sr24
(cd "$tmp" && apt-get download cronometer >/dev/null && dpkg-deb -x cronometer_*.deb pakket)
mkdir "$tmp/xml"
(cd "$tmp/xml" && unzip -q ../pakket/usr/share/cronometer/usda_sr24.jar 'usda_sr24/*')
rm -f "$repo"/data/Databases/*.dat
"$bouw/tools/dv_usda_sr24" "$tmp/xml/usda_sr24" "$repo/data/Databases"
