#!/usr/bin/env bash
# Brings the translation files up to date with the sources (Qt's lupdate from Debian's
# qt6-l10n-tools): new source texts come in unfinished, texts no longer in the sources are dropped.
#
#   translations/orlenta_en.ts      the Russian source texts of core/, ui/ and cli/ in English (the
#                                   core's Txt, TranslateText and TEXT_NOOP read as Qt's translate and
#                                   QT_TRANSLATE_NOOP);
#   translations/orlenta_cli_ru.ts  orlenta-cli's own English texts (CliTxt, CliTranslate, CLI_NOOP)
#                                   in Russian.
#
#   scripts/update-translations.sh [--check]
#
# --check changes nothing: it exits 1 (naming them) when a source text has no finished translation or
# a file is not up to date with the sources.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[[ -x $lupdate ]] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
[[ -n $lupdate && -x $lupdate ]] || { echo "update-translations: lupdate not found (install qt6-l10n-tools)" >&2; exit 2; }
check=false
[[ ${1:-} == --check ]] && check=true
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# update TS SOURCE_LANGUAGE TARGET_LANGUAGE ALIASES FOLDER...
update() {
  local ts=$1 from=$2 to=$3 aliases=$4
  shift 4
  local target=$ts
  if $check; then
    target="$work/$(basename "$ts")"
    cp "$ts" "$target"
  fi
  "$lupdate" -silent -locations none -no-obsolete -source-language "$from" -target-language "$to" \
    -tr-function-alias "$aliases" "$@" -ts "$target"
  $check || return 0
  if ! cmp -s "$ts" "$target"; then
    echo "update-translations: $ts is not up to date with the sources; run scripts/update-translations.sh" >&2
    diff "$ts" "$target" | head -20 >&2 || true
    status=1
  fi
  if grep -q 'type="unfinished"' "$target"; then
    echo "update-translations: source texts of $ts without a finished translation:" >&2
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
}

update translations/orlenta_en.ts ru_RU en_US \
  "translate+=Txt,translate+=TranslateText,QT_TRANSLATE_NOOP+=TEXT_NOOP" core ui cli
update translations/orlenta_cli_ru.ts en_US ru_RU \
  "translate=CliTxt,translate+=CliTranslate,QT_TRANSLATE_NOOP=CLI_NOOP" cli
if $check && [[ $status -eq 0 ]]; then
  echo "translations: every source text has a finished translation"
fi
exit $status
