#!/usr/bin/env python3
"""Makes the single-file page from a page linked as .html, .js and .wasm.

Usage: single_page.py ZOPFLI PAGE.html OUTPUT.html

The page's script (PAGE.js beside PAGE.html) goes inside the file, and the
program (PAGE.wasm) too, compressed with zopfli (gzip) and written as base64
in a script element of its own, <script id="program" type="application/gzip">,
which page.js decompresses in the browser before instantiating it. Inside
the file gzipped, this takes a third less than the wasm as plain base64.
"""
import base64
import os
import re
import subprocess
import sys


def main():
    zopfli, page, output = sys.argv[1:]
    stem = os.path.splitext(page)[0]
    with open(page, encoding='utf-8') as file:
        html = file.read()
    with open(stem + '.js', encoding='utf-8') as file:
        script = file.read()
    tag = f'<script async type="text/javascript" src="{os.path.basename(stem)}.js"></script>'
    if html.count(tag) != 1:
        sys.exit(f'{page}: no single {tag} to replace')
    # Inside an inline script, "</script" would end it early.
    if re.search(r'</script', script, re.IGNORECASE):
        sys.exit(f'{stem}.js: holds "</script", which cannot stand inside the page')
    packed = subprocess.run([zopfli, '-c', '--gzip', stem + '.wasm'], check=True,
                            stdout=subprocess.PIPE).stdout
    program = base64.b64encode(packed).decode('ascii')
    inline = (f'<script id="program" type="application/gzip">{program}</script>\n'
              f'<script>\n{script}\n</script>')
    with open(output + '.part', 'w', encoding='utf-8') as file:
        file.write(html.replace(tag, inline))
    os.replace(output + '.part', output)


if __name__ == '__main__':
    main()
