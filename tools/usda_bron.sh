#!/bin/bash
# Fetches the USDA National Nutrient Database for Standard Reference, release
# 24 (public domain), which Debian's package cronometer carries as one XML
# file per food in usr/share/cronometer/usda_sr24.jar. Only that data file is
# taken; the package is not installed. Leaves the XML files in
# FOLDER/usda_sr24; a folder that already holds them is kept as it is.
# Usage: tools/usda_bron.sh FOLDER
set -euo pipefail
doel=${1:?usage: tools/usda_bron.sh FOLDER}
[ -f "$doel/usda_sr24/deprecated.index" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
# Without the package lists (a new machine) the package is not found yet.
apt-get download cronometer >/dev/null 2>&1 || { $sudo apt-get update -qq && apt-get download cronometer >/dev/null; }
dpkg-deb -x cronometer_*.deb pakket
mkdir xml
(cd xml && cmake -E tar xf ../pakket/usr/share/cronometer/usda_sr24.jar)
[ -f xml/usda_sr24/deprecated.index ] || { echo "usda_bron.sh: no usda_sr24 in the package" >&2; exit 1; }
mkdir -p "$doel"
rm -rf "$doel/usda_sr24"
mv xml/usda_sr24 "$doel/"
