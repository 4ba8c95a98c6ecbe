#!/usr/bin/env python3
"""Trial builds for docs/performance.md: each a copy of the sources with one
part of the start taken away, built as the windows preset builds Qorvex.exe.

    tests/bench/part_costs/trial_builds.py FOLDER [TRIAL...]   (all trials unless named)

Each trial's program is FOLDER/TRIAL/build/Qorvex.exe (or, for the floor's
trials, MinimalCommonControls.exe); measure.sh starts them beside the floor.
A change that no longer finds its place in the sources stops the build, so
that a trial never measures the program unchanged."""
import os
import re
import shutil
import subprocess
import sys

root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))


def change(path, old, new, pattern=False):
    return (path, old, new, pattern)


trials = {
    'stage': [change('app/program_win32.cpp', r'HWND stageWindow = mainWindow\.stageWindow\(\)\.Create\([^;]*;',
                     'HWND stageWindow = NULL;', pattern=True)],
    'tips': [change('panes/label_tips_win32.cpp', 'const LOGFONTA& labelFont) {\n',
                    'const LOGFONTA& labelFont) {\n    return;\n')],
    'accessible': [change('panes/accessible_win32.cpp',
                          'void AnswerForScreenReaders(HWND control, const Text& name) {\n',
                          'void AnswerForScreenReaders(HWND control, const Text& name) {\n    return;\n')],
    'controlfonts': [change('panes/drawing_win32.cpp', 'fonts[slot].font = CreateControlFont(dpi);',
                            'fonts[slot].font = NULL;')],
    'labelfonts': [change('panes/drawing_win32.cpp', 'font = CreateFontIndirectA(&atDpi);', 'font = NULL;')],
    'registry': [change('app/settings_win32.cpp',
                        'bool RegistryEditionSettings::readSavedEdition(uint32_t& number) {\n',
                        'bool RegistryEditionSettings::readSavedEdition(uint32_t& number) {\n    return false;\n')],
    'guard': [change('app/single_instance_win32.cpp', '    firstCopyWindow = NULL;\n    mapping = ',
                     '    firstCopyWindow = NULL;\n    return true;\n    mapping = ')],
    'clipboard': [change('app/main_window_win32.cpp', '    forgetEarlierResult(staging, port);\n', '')],
    'resultbox': [change('app/main_window_win32.cpp', r'    \{ResultBoxControl, "EDIT",[^}]*\},\n', '',
                         pattern=True)],
    'categoryboxes': [change('app/main_window_win32.cpp',
                             'categoryBoxes[row] = CreateCheckBox(window, categoryBoxX, y);',
                             'categoryBoxes[row] = NULL;')],
    'pane': [change('app/main_window_win32.cpp', '        ShowPane(SizePane);\n    else\n',
                    '        ArrangeTabOrder();\n    else\n')],
}
# The parts that the start makes, all at once.
trials['all'] = [c for name in list(trials) for c in trials[name]]
trials['manifest'] = [change('app/qorvex.rc', 'CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "qorvex.manifest"', '')]
trials['small'] = [change('app/main_window_content.cpp',
                          'WindowSize size = {scaled(mainWindowWidth, dpi), scaled(mainWindowHeight(staging), dpi)};',
                          'WindowSize size = {400, 300};')]
trials['allsmall'] = trials['all'] + trials['small'] + trials['manifest']
# The floor given what Qorvex's first window has: its size, then one button
# of its Japanese text.
floor_source = 'tests/bench/minimal_program/minimal_window.cpp'
trials['floorbig'] = [change(floor_source, '400, 300,', '994, 560,')]
trials['floortext'] = trials['floorbig'] + [
    change(floor_source, '    ShowWindow(window, showCommand);',
           '    CreateWindowExA(0, "BUTTON", "確　　定　：　チェック", WS_CHILD | WS_VISIBLE, 10, 10, 243, 20, '
           'window, NULL, instance, NULL);\n    ShowWindow(window, showCommand);')]


def build(folder, name):
    copy = os.path.join(folder, name)
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(root, copy, ignore=shutil.ignore_patterns('build', '.git'))
    for path, old, new, pattern in trials[name]:
        file = os.path.join(copy, path)
        with open(file, encoding='utf-8') as f:
            text = f.read()
        found = len(re.findall(old, text)) if pattern else text.count(old)
        if found != 1:
            sys.exit(f'{name}: {path} has {found} places for the change, wanted 1')
        text = re.sub(old, new, text) if pattern else text.replace(old, new)
        with open(file, 'w', encoding='utf-8') as f:
            f.write(text)
    floor = name.startswith('floor')
    source = os.path.join(copy, 'tests/bench/minimal_program') if floor else copy
    target = 'MinimalCommonControls' if floor else 'Qorvex'
    build_folder = os.path.join(copy, 'build')
    with open(os.path.join(copy, 'build.log'), 'w') as log:
        subprocess.run(['cmake', '-S', source, '-B', build_folder,
                        '-DCMAKE_TOOLCHAIN_FILE=' + os.path.join(copy, 'cmake/mingw-w64-x86_64.cmake'),
                        '-DCMAKE_BUILD_TYPE=MinSizeRel'], stdout=log, stderr=log, check=True)
        subprocess.run(['cmake', '--build', build_folder, '-j2', '--target', target], stdout=log, stderr=log,
                       check=True)
    program = os.path.join(build_folder, target + '.exe')
    print(name, os.path.getsize(program), 'bytes', flush=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[1])
    names = sys.argv[2:] or list(trials)
    unknown = [name for name in names if name not in trials]
    if unknown:
        sys.exit('no such trial: ' + ' '.join(unknown) + '; the trials: ' + ' '.join(trials))
    for name in names:
        build(folder, name)


main()
