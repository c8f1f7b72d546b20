#!/usr/bin/env bash
# The translation files: one per layer and language (translations/<layer>_{es,en}.ts), in step
# with the layer's sources (scripts/lupdate over a copy changes nothing), and every entry
# translated: no unfinished, obsolete or empty translation, the same %1 placeholders, accelerator,
# line breaks and leading/trailing spaces as the Portuguese text.
# Arguments: <build dir> <source dir> (as the test harness gives).
set -euo pipefail
SRC=${2:-$(cd "$(dirname "$0")/../.." && pwd)}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

cp "$SRC"/translations/*.ts "$TMP"/
TS_DIR=$TMP "$SRC/scripts/lupdate"
stale=0
for f in "$SRC"/translations/*.ts; do
  if ! cmp -s "$f" "$TMP/$(basename "$f")"; then
    echo "$(basename "$f") is out of step with the sources (run scripts/lupdate):"
    diff -u "$f" "$TMP/$(basename "$f")" | head -40 || true
    stale=1
  fi
done
for f in "$TMP"/*.ts; do
  [ -f "$SRC/translations/$(basename "$f")" ] || { echo "missing translations/$(basename "$f")"; stale=1; }
done

python3 - "$SRC" <<'EOF' || stale=1
import glob, os, re, sys
import xml.etree.ElementTree as ET

src = sys.argv[1]
problems = []
# Kept as the list screens have always shown them (tests/framework/translation_test.cpp).
known = {("compras::framework::TF_EntryGrid5", "Listagem ")}
layers = [d for d in os.listdir(os.path.join(src, "src"))
          if glob.glob(os.path.join(src, "src", d, "**", "*.cpp"), recursive=True)]
for path in sorted(glob.glob(os.path.join(src, "translations", "*.ts"))):
    name = os.path.basename(path)
    m = re.fullmatch(r"([a-z]+)_(es|en)\.ts", name)
    if not m or m.group(1) not in layers:
        problems.append(f"{name}: not <layer>_<es|en>.ts of a layer with sources")
        continue
    for ctx in ET.parse(path).getroot().iter("context"):
        context = ctx.findtext("name")
        for msg in ctx.iter("message"):
            source = msg.findtext("source") or ""
            tr = msg.find("translation")
            text = (tr.text or "") if tr is not None else ""
            where = f"{name}: {context}: {source!r}"
            kind = tr.get("type") if tr is not None else "missing"
            if kind:
                problems.append(f"{where}: {kind}")
            elif not text:
                problems.append(f"{where}: empty translation")
            else:
                def spaces(s):
                    return (s[: len(s) - len(s.lstrip())], s[len(s.rstrip()):])
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                    problems.append(f"{where}: placeholders differ in {text!r}")
                if (context, source) in known:
                    pass
                elif spaces(source) != spaces(text) or source.count("\n") != text.count("\n"):
                    problems.append(f"{where}: spaces or line breaks differ in {text!r}")
                if source.count("&") != text.count("&"):
                    problems.append(f"{where}: accelerator differs in {text!r}")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
EOF
[ "$stale" = 0 ] || exit 1
echo "translations ok: $(ls "$SRC"/translations/*.ts | wc -l) files"
