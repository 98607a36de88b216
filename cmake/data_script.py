#!/usr/bin/env python3
"""Writes a data folder as a script for the single-file page.

Usage: data_script.py FOLDER MOUNT OUTPUT.js [EXCLUDED_SUFFIX...]

The script, run before the program starts, writes every file of FOLDER
into the in-memory file system at MOUNT. Each file is one string of its
bytes (one character a byte), which compresses as well as the files
themselves when the page is served gzipped; the same bytes as base64
inside the wasm would take a third more.
"""
import json
import os
import sys


def main():
    folder, mount, output, *excluded = sys.argv[1:]
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and not name.endswith(tuple(excluded)):
            with open(path, 'rb') as data:
                files[name] = data.read().decode('latin-1')
    with open(output, 'w', encoding='ascii') as script:
        script.write('// The data set, written by cmake/data_script.py.\n')
        script.write('Module.preRun = (Module.preRun || []).concat(() => {\n')
        script.write(f'  FS.mkdir({json.dumps(mount)});\n')
        script.write(f'  const files = {json.dumps(files)};\n')
        script.write('  for (const name of Object.keys(files)) {\n')
        script.write('    const text = files[name];\n')
        script.write('    const bytes = new Uint8Array(text.length);\n')
        script.write('    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);\n')
        script.write(f'    FS.writeFile({json.dumps(mount + "/")} + name, bytes);\n')
        script.write('  }\n')
        script.write('});\n')


if __name__ == '__main__':
    main()
