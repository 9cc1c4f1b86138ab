#!/usr/bin/env bash
# Gathers every text to translate from the sources into the .ts files given:
# the window's (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP) and the
# engine's (KORDANTH_TEXT). Texts no longer in the sources are dropped.
# Usage: update_translations.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
"$lupdate" -silent -recursive -extensions cpp,h -locations none -no-obsolete \
  -tr-function-alias QT_TRANSLATE_NOOP+=KORDANTH_TEXT "$sources" -ts "$@"
