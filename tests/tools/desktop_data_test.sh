#!/usr/bin/env bash
# The menu entry and the software centres' data are valid as the desktop's
# own tools read them: desktop-file-validate, and appstreamcli at its most
# pedantic, offline. A pedantic note does not fail; a warning or error does.
# Usage: desktop_data_test.sh DATA_FOLDER
set -euo pipefail
data=$1
desktop-file-validate "$data/org.kordanth.Kordanth.desktop"
appstreamcli validate --pedantic --no-net "$data/org.kordanth.Kordanth.metainfo.xml"
