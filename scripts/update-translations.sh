#!/usr/bin/env bash
# Brings translations/orlenta_en.ts up to date with the sources (Qt's lupdate from Debian's
# qt6-l10n-tools): new source texts come in unfinished, texts no longer in the sources are dropped.
# The core's Txt, TranslateText and TEXT_NOOP are read as Qt's translate and QT_TRANSLATE_NOOP.
#
#   scripts/update-translations.sh [--check]
#
# --check changes nothing: it exits 1 (naming them) when a source text has no finished translation or
# the file is not up to date with the sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[[ -x $lupdate ]] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
[[ -n $lupdate && -x $lupdate ]] || { echo "update-translations: lupdate not found (install qt6-l10n-tools)" >&2; exit 2; }
ts="$root/translations/orlenta_en.ts"
target=$ts
if [[ ${1:-} == --check ]]; then
  target=$(mktemp --suffix=.ts)
  trap 'rm -f "$target"' EXIT
  cp "$ts" "$target"
fi
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language en_US \
  -tr-function-alias translate+=Txt,translate+=TranslateText,QT_TRANSLATE_NOOP+=TEXT_NOOP \
  core ui cli -ts "$target"
if [[ ${1:-} == --check ]]; then
  status=0
  if ! cmp -s "$ts" "$target"; then
    echo "update-translations: translations/orlenta_en.ts is not up to date with the sources; run scripts/update-translations.sh" >&2
    diff "$ts" "$target" | head -20 >&2 || true
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$target" || true)
  if [[ $unfinished -ne 0 ]]; then
    echo "update-translations: $unfinished source texts have no finished English translation:" >&2
    python3 - "$target" <<'PY' >&2
import sys, xml.etree.ElementTree as ET
for c in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in c.iter("message"):
        t = m.find("translation")
        if t is not None and t.get("type") == "unfinished":
            print("  %s: %s" % (c.findtext("name"), m.findtext("source")))
PY
    status=1
  fi
  [[ $status -eq 0 ]] && echo "translations: every source text has a finished English translation"
  exit $status
fi
