#!/usr/bin/env bash
# The layers read bottom to top: no file under src/<layer> includes a header of a layer that is
# not below it, and no layer's CMakeLists.txt names such a layer. The order is the table below;
# finance and requests are siblings of purchasing that purchasing uses (the quotation opens the
# payment conditions; its requests dialog shows a request and its purchase history). host/,
# bench/ and tests/ are outside the layers and are not checked.
# The check first runs on a small tree with known faults, so a broken check cannot pass quietly.
# Arguments: <build dir> <source dir> (as the test harness gives).
set -euo pipefail
SRC=${2:-$(cd "$(dirname "$0")/../.." && pwd)}

python3 - "$SRC" <<'EOF'
import os
import re
import sys
import tempfile

# What each layer may use besides itself.
ALLOWED = {
    "data": set(),
    "module": {"data"},
    "framework": {"data", "module"},
    "finance": {"data", "module", "framework"},
    "requests": {"data", "module", "framework"},
    "purchasing": {"data", "module", "framework", "finance", "requests"},
    "entry": {"data", "module", "framework", "finance", "requests", "purchasing"},
}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
LAYER_CALL = re.compile(r"compras_layer\(\s*(\w+)([^)]*)\)")


def resolve(root, folder, included):
    """The file a quoted include names: beside the includer first, then under src/."""
    for base in (folder, root):
        path = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(path):
            return path
    return None


def include_problems(root, layer, path):
    found = []
    rel = os.path.relpath(path, os.path.dirname(root))
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for m in INCLUDE.finditer(text):
        included = m.group(1)
        line = text.count("\n", 0, m.start()) + 1
        target = resolve(root, os.path.dirname(path), included)
        if target is None:
            # Files the build generates (moc output) live outside src/; a layer's path does not.
            if included.split("/")[0] in ALLOWED:
                found.append(f'{rel}:{line}: "{included}" does not exist')
            continue
        other = os.path.relpath(target, root).split(os.sep)[0]
        if other != layer and other not in ALLOWED[layer]:
            found.append(f'{rel}:{line}: {layer} includes "{included}" of {other}')
    return found


def cmake_problems(root, layer):
    path = os.path.join(root, layer, "CMakeLists.txt")
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#.*", "", f.read())
    found = []
    for m in LAYER_CALL.finditer(text):
        words = m.group(2).split()
        if m.group(1) != layer:
            found.append(f"src/{layer}/CMakeLists.txt declares the layer {m.group(1)}")
        named = words[words.index("LAYERS") + 1:] if "LAYERS" in words else []
        for word in named:
            if word in ("LIBRARIES", "EXCLUDE"):
                break
            if word not in ALLOWED[layer]:
                found.append(f"src/{layer}/CMakeLists.txt: {layer} uses the layer {word}")
    return found


def problems(src):
    root = os.path.join(src, "src")
    found = []
    for layer in sorted(os.listdir(root)):
        folder = os.path.join(root, layer)
        if not os.path.isdir(folder):
            continue
        if layer not in ALLOWED:
            found.append(f"src/{layer}: not a layer of the order in tests/scripts/layers.sh")
            continue
        found += cmake_problems(root, layer)
        for dirpath, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    found += include_problems(root, layer, os.path.join(dirpath, name))
    return found


def self_test():
    tree = {
        "module/a.h": '#include "data/b.h"\n#include "framework/c.h"\n',
        "data/b.h": "",
        "framework/c.h": '#include "report/d.h"\n#include "../purchasing/e.h"\n',
        "framework/report/d.h": '#include "framework/c.h"\n',
        "purchasing/e.h": '#include "finance/f.h"\n#include "framework/gone.h"\n',
        "finance/f.h": '  # include "purchasing/e.h"\n#include "f.moc"\n',
        "finance/CMakeLists.txt": "compras_layer(finance LAYERS framework purchasing\n"
                                  "  LIBRARIES Qt6::Core)\n",
        "entry/g.cpp": "".join(f'#include "{p}"\n' for p in
                               ["module/a.h", "framework/c.h", "purchasing/e.h", "finance/f.h"]),
        "extra/h.h": "",
    }
    expected = [
        'src/module/a.h:2: module includes "framework/c.h" of framework',
        'src/framework/c.h:2: framework includes "../purchasing/e.h" of purchasing',
        'src/purchasing/e.h:2: "framework/gone.h" does not exist',
        'src/finance/f.h:1: finance includes "purchasing/e.h" of purchasing',
        "src/finance/CMakeLists.txt: finance uses the layer purchasing",
        "src/extra: not a layer of the order in tests/scripts/layers.sh",
    ]
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in tree.items():
            path = os.path.join(tmp, "src", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        got = problems(tmp)
    if sorted(got) != sorted(expected):
        print("the layer check itself is broken; on its sample tree it found:")
        for p in got:
            print("  " + p)
        sys.exit(2)


self_test()
found = problems(sys.argv[1])
for p in found:
    print(p)
if found:
    sys.exit(1)
print("layers ok: " + " < ".join(ALLOWED))
EOF
