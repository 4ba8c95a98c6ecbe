# Sourced after scripts/wine.sh: Wine here has no Microsoft fonts, so the
# faces the program's texts fall to are mapped to the IPA fonts, as Windows
# shows them: proportional Gothic for the controls' "ＭＳ Ｐゴシック" and for the
# painted labels, whose font names no face (Wine's fallback for that is
# Arial, which is missing here and has no Japanese).

# map_japanese_font_names: once per Wine prefix.
map_japanese_font_names() {
  if grep -q '"Arial"="IPAPGothic"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    return 0
  fi
  local key='HKCU\Software\Wine\Fonts\Replacements'
  local face
  for face in "MS Gothic" "ＭＳ ゴシック"; do
    wine reg add "$key" /v "$face" /t REG_SZ /d IPAGothic /f >/dev/null 2>&1
  done
  # Arial last: it marks the mapping as done.
  for face in "MS PGothic" "ＭＳ Ｐゴシック" "MS UI Gothic" "Arial"; do
    wine reg add "$key" /v "$face" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
  done
}
