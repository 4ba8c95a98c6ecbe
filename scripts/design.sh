#!/usr/bin/env bash
# Renders the design picture, docs/design.svg, from its source docs/design.dot
# with Graphviz. Run it after changing the source and commit both.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
require_packages "${design_packages[@]}"

dot -Tsvg docs/design.dot -o docs/design.svg
echo "docs/design.svg rendered from docs/design.dot"
