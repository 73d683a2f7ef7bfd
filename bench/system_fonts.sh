# Sourced by the benchmarks: generated "system fonts", so that a benchmark's program and its
# floor meet a font configuration the size of a designer's machine.
#
#   system_fonts_conf COUNT   prints the path of a fontconfig file that adds COUNT fonts of
#                             one family each ("Glyph System 00000" and on); include it from
#                             the configuration the programs read (a conf.d folder).
#
# The fonts and their fontconfig cache are made once and kept in the build folder
# (BUILD_DIR, default build), so that only the first run pays for them.
system_fonts_conf() {
  local count=$1
  local here folder
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  folder=$(cd "$here/.." && pwd)/${BUILD_DIR:-build}/bench/system-fonts-$count
  if [ ! -e "$folder/complete" ] || [ "$here/make_system_fonts.py" -nt "$folder/complete" ]; then
    rm -rf "$folder"
    mkdir -p "$folder/fonts" "$folder/cache"
    /usr/bin/python3 "$here/make_system_fonts.py" "$folder/fonts" "$count"
    cat >"$folder/system-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder/fonts</dir>
  <cachedir>$folder/cache</cachedir>
</fontconfig>
CONF
    FONTCONFIG_FILE=$folder/system-fonts.conf fc-cache "$folder/fonts" >/dev/null
    touch "$folder/complete"
  fi
  echo "$folder/system-fonts.conf"
}
