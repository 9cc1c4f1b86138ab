#!/usr/bin/env python3
"""Every text the sources give to translate has a finished translation in each
.ts file, and keeps the source's placeholders (%1..%9, %n), its access key (a
lone &), its engine line breaks (\\r) and the blanks at the ends of its lines,
which glue the engine's pieces together.

Usage: translations_complete_test.py LUPDATE SOURCE_DIR TS_FILE...

It gathers the texts afresh with tools/update_translations.sh into a temporary
file, so that a text added to the sources without its translation fails here.
It first proves that on itself: a source file with one new text must fail.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GATHER = os.path.join(ROOT, 'tools', 'update_translations.sh')
PLACEHOLDER = re.compile(r'%(?:[1-9]|n)')
ACCESS_KEY = re.compile(r'&(?!&)')


def byte_value(value):
    """lupdate writes a control character's code as x-prefixed hex or decimal."""
    return int(value[1:], 16) if value.startswith('x') else int(value)


def text_of(element):
    """The text as written, with the control characters lupdate writes as
    <byte value="xd"/> put back."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(byte_value(child.get('value'))))
        parts.append(child.tail or '')
    return ''.join(parts)


def messages(ts_path):
    """(context, source) -> (translation, finished)."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            numerus = translation.findall('numerusform')
            text = text_of(numerus[0] if numerus else translation)
            finished = translation.get('type') is None and bool(text)
            found[(name, text_of(message.find('source')))] = (text, finished)
    return found


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace('&&', '')))


def ends(text):
    return (text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def faults(gathered, translated):
    problems = []
    for key in gathered:
        context, source = key
        where = f'{context}: {source!r}'
        if key not in translated or not translated[key][1]:
            problems.append(f'{where} has no finished translation')
            continue
        text = translated[key][0]
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            problems.append(f'{where}: placeholders differ in {text!r}')
        if access_keys(source) != access_keys(text):
            problems.append(f'{where}: access key differs in {text!r}')
        if source.count('\r') != text.count('\r'):
            problems.append(f'{where}: line breaks differ in {text!r}')
        elif [ends(line) for line in source.split('\r')] != [ends(line) for line in text.split('\r')]:
            problems.append(f'{where}: blanks at the ends of a line differ in {text!r}')
    return problems


def gather(lupdate, source_dir, work):
    fresh = os.path.join(work, 'fresh_de.ts')
    if os.path.exists(fresh):
        os.remove(fresh)
    subprocess.run([GATHER, lupdate, source_dir, fresh], check=True)
    return messages(fresh)


def main():
    lupdate, source_dir, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as work:
        gathered = gather(lupdate, source_dir, work)
        if not gathered:
            print('no texts found in', source_dir)
            return 1
        # A text added without its translation must be caught.
        extra = os.path.join(work, 'extra')
        os.mkdir(extra)
        with open(os.path.join(extra, 'added.cpp'), 'w') as added:
            added.write('const char *t = QT_TRANSLATE_NOOP("Menu", "An &added text");\n')
        added_only = gather(lupdate, extra, work)
        failed = False
        for ts in ts_files:
            translated = messages(ts)
            if not faults({**gathered, **added_only}, translated):
                print(f'{ts}: a text added untranslated went unnoticed')
                failed = True
            for problem in faults(gathered, translated):
                print(f'{ts}: {problem}')
                failed = True
    print('translations: incomplete' if failed else
          f'translations: {len(gathered)} texts translated in full')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
