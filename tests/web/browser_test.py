#!/usr/bin/env python3
"""The web build in a headless Chromium (Debian's), driven over the DevTools protocol.

1. The page without a script: the title shows; real key events (Return) reach the game.
2. A keyboard journey as a script in the page: the title, a new game, the map, the first cave
   played to a win by its own route, the game saved into a slot. Then the page is loaded again
   (the same browser profile) with a second script that finds the saved game and loads it, and
   a third that turns the screen on its side in the settings.
Both scripts also run in the desktop program, headless. At every `shot` of a script the page
stands still while its screenshot is taken; each must match the desktop's shot pixel for pixel,
and the state dumps of both must be the same.

Usage: browser_test.py --web build-web --desktop build/delvers
"""
import argparse
import base64
import http.server
import json
import os
import re
import shutil
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The first cave of Tobin's world (level 20: the row 20 of the level table) and its route.
FIRST_CAVE_FILE = os.path.join(ROOT, 'assets', 'levels', 'world1_tobin.txt')
FIRST_CAVE_ROW = 20
ROUTE_KEYS = {'L': 'arrowleft', 'R': 'arrowright', 'U': 'arrowup', 'D': 'arrowdown'}

# The fields of a state dump that a saved game keeps.
SAVED_GAME_FIELDS = ['hero', 'playerName', 'score', 'lives', 'level', 'levelToStart', 'unlocked',
                     'allDiamonds', 'completed', 'hintShown']


def first_cave_route():
    """The `solve` route of the first cave, as (direction, count) pairs."""
    with open(FIRST_CAVE_FILE) as source:
        text = source.read()
    cave = re.search(r'^cave %d\n(.*?)^end$' % FIRST_CAVE_ROW, text, re.M | re.S).group(1)
    route = re.search(r'^solve (.*)$', cave, re.M).group(1).split()
    moves = []
    for step in route:
        if step[0] not in ROUTE_KEYS:
            raise SystemExit('the first cave\'s route has a move the test does not play: ' + step)
        moves.append((step[0], int(step[1:] or 1)))
    return moves


def win_journey():
    """Title to the first cave won and the game saved into slot 0, by keys alone."""
    lines = [
        '# the title; Return takes New Game; Tobin and his name as they are',
        'wait 3000', 'expect screen 1', 'shot SHOTS/title.png',
        'press return', 'wait 700', 'expect screen 3',
        'press return', 'wait 700', 'expect screen 2',
        'press return', 'wait 700', 'expect screen 10',
        '# the introduction, the map, the hint, the cave',
        'press return', 'wait 700', 'expect screen 11',
        'wait 2500', 'press return', 'wait 700', 'expect screen 12',
        'press return', 'wait 600', 'expect screen 13', 'expect level 20',
        'shot SHOTS/cave.png',
        '# the route, one move a cave tick (200 ms: ten frames of 20 ms)',
        'frame 20',
    ]
    for direction, count in first_cave_route():
        lines += ['press ' + ROUTE_KEYS[direction], 'wait 200'] * count
    lines += [
        'wait 400', 'expect screen 15', 'shot SHOTS/won.png',
        'frame 16', 'wait 3500', 'expect screen 11',
        '# Escape: the in-game menu; two down: Save Game; the first free slot',
        'press escape', 'wait 700', 'expect screen 19',
        'press arrowdown', 'press arrowdown', 'press return', 'wait 700', 'expect screen 21',
        'shot SHOTS/save.png',
        'press return', 'wait 700', 'expect screen 11', 'expect confirmation Game saved',
        'dump SHOTS/saved.txt',
    ]
    return '\n'.join(lines) + '\n'


def load_journey():
    """A new start: Load Game finds the saved game and continues it on the map."""
    lines = [
        'wait 3000', 'expect screen 1',
        'press arrowdown', 'press return', 'wait 700', 'expect screen 5',
        'shot SHOTS/load.png',
        'press return', 'wait 700', 'expect screen 11',
        'wait 1000', 'shot SHOTS/map.png',
        'dump SHOTS/loaded.txt',
    ]
    return '\n'.join(lines) + '\n'


def landscape_journey():
    """The settings turn the screen on its side: the canvas takes the new shape."""
    lines = [
        'wait 3000', 'expect screen 1',
        'tap 120 160', 'wait 700', 'expect screen 6', 'tap 140 160', 'tap 70 195', 'wait 700',
        'expect screen 1', 'expect orientation 1', 'shot SHOTS/title_landscape.png',
        'tap 120 77', 'wait 700', 'expect screen 5', 'shot SHOTS/load_landscape.png',
    ]
    return '\n'.join(lines) + '\n'


# ---------------------------------------------------------------------------------------------
# PNG pictures, read with the standard library alone

def read_png(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        raise ValueError('PNG of depth %d, colour type %d' % (depth, colour))
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(b''.join(chunks))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(row[x * step:x * step + 3]) for x in range(width)])
        previous = row
    return width, height, rows


def unscale(width, height, rows, scale):
    """The picture at scale 1, checking that every scale x scale block is one colour."""
    small = []
    for y in range(0, height, scale):
        line = []
        for x in range(0, width, scale):
            colour = rows[y][x]
            for dy in range(scale):
                for dx in range(scale):
                    if rows[y + dy][x + dx] != colour:
                        raise AssertionError('the canvas is not drawn in crisp blocks at (%d, %d)' % (x + dx, y + dy))
            line.append(colour)
        small.append(line)
    return small


# ---------------------------------------------------------------------------------------------
# Chromium over its DevTools pipe

class Browser:
    def __init__(self, chromium, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def attach_pipe():
            # Copies first: a pipe end may already be fd 3 or 4, and the other must not land on it.
            read_end, write_end = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            [chromium, '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--user-data-dir=' + profile, '--remote-debugging-pipe', '--window-size=800,800',
             '--force-device-scale-factor=1', '--force-color-profile=srgb', 'about:blank'],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            close_fds=False, preexec_fn=attach_pipe)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.next_id = 0
        self.buffer = b''
        self.session = None
        targets = self.call('Target.getTargets')['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.call('Target.attachToTarget', targetId=page['targetId'], flatten=True)['sessionId']
        self.call('Page.enable')
        self.call('Runtime.enable')

    def call(self, method, **params):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if self.session and not method.startswith('Target.'):
            message['sessionId'] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b'\0')
        while True:
            reply = self.read_message()
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise RuntimeError('%s: %s' % (method, reply['error']))
                return reply.get('result', {})

    def read_message(self):
        while b'\0' not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError('the browser closed its pipe')
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b'\0', 1)
        return json.loads(text)

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError('%s: %s' % (expression, result['exceptionDetails']))
        return result['result'].get('value')

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError('waited %d s in vain for %s' % (seconds, what))

    def key(self, name, code):
        for kind in ('rawKeyDown', 'keyUp'):
            self.call('Input.dispatchKeyEvent', type=kind, key=name, code=name, windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code)

    def canvas_shot(self):
        """The canvas as the page shows it, at scale 1, and the scale it is drawn at."""
        box = self.evaluate('(() => { const r = canvas.getBoundingClientRect();'
                            ' return [r.x, r.y, r.width, r.height, canvas.width]; })()')
        x, y, width, height, logical = box
        png = self.call('Page.captureScreenshot', format='png',
                        clip={'x': x, 'y': y, 'width': width, 'height': height, 'scale': 1})['data']
        shown = read_png(base64.b64decode(png))
        scale = int(width) // int(logical)
        return unscale(*shown, scale), scale

    def close(self):
        try:
            self.call('Browser.close')
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def log_message(self, *args):
            pass

    Quiet.extensions_map = dict(Quiet.extensions_map, **{'.wasm': 'application/wasm'})
    server = socketserver.ThreadingTCPServer(('127.0.0.1', 0), Quiet)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def dump_fields(text):
    return dict(line.split(': ', 1) for line in text.splitlines() if ': ' in line)


# ---------------------------------------------------------------------------------------------

def run_desktop(program, folder, script):
    path = os.path.join(folder, 'script.txt')
    with open(path, 'w') as out:
        out.write(script.replace('SHOTS/', folder + '/'))
    run = subprocess.run([program, '--dir', folder, '--script', path], capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise AssertionError('the desktop program failed the script (%d): %s' % (run.returncode, run.stderr))


# A file of the page's file system as base64.
READ_FILE_BASE64 = ('(() => { const data = Module.FS.readFile(%s); let text = "";'
                    ' for (let i = 0; i < data.length; i += 32768)'
                    ' text += String.fromCharCode.apply(null, data.subarray(i, i + 32768));'
                    ' return btoa(text); })()')


def run_in_page(browser, base, name, script, scripts_dir, failures):
    """Runs the script in the page; each shot is compared as it is taken. The dumps it wrote."""
    with open(os.path.join(scripts_dir, name), 'w') as out:
        out.write(script.replace('SHOTS/', ''))
    browser.call('Page.navigate', url='%s/index.html?script=web-test/%s&hold&frames=4' % (base, name))
    browser.wait_for('typeof Module !== "undefined" && Module.page && Module.page.firstFrameMs !== null', 30,
                     'the first frame of ' + name)
    shots = re.findall(r'^shot SHOTS/(\S+)$', script, re.M)
    for shot in shots:
        browser.wait_for('Module.page.holding || Module.page.exitCode !== null', 300, 'the shot ' + shot)
        taken = browser.evaluate('Module.page.pictures[Module.page.pictures.length - 1]')
        if taken != '/' + shot and taken != shot:
            raise AssertionError('%s: the page stopped at %s, not %s' % (name, taken, shot))
        shown, scale = browser.canvas_shot()
        with open(os.path.join(scripts_dir, 'page-' + shot), 'wb') as out:  # the whole page, to look at
            out.write(base64.b64decode(browser.call('Page.captureScreenshot', format='png')['data']))
        written = read_png(base64.b64decode(browser.evaluate(READ_FILE_BASE64 % json.dumps(taken))))[2]
        browser.evaluate('Module.page.holding = false')
        desktop = read_png(open(os.path.join(scripts_dir, 'desktop', shot), 'rb').read())[2]
        for what, picture in (('shows', shown), ('wrote', written)):
            if picture != desktop:
                diff = sum(a != b for ra, rb in zip(picture, desktop) for a, b in zip(ra, rb))
                failures.append('%s: the page %s %d pixels other than the desktop\'s' % (shot, what, diff))
        same = shown == desktop and written == desktop
        print('  %-10s page at scale %d, and its PNG: %s' % (shot, scale, 'same pixels' if same else 'DIFFERENT'))
    code = browser.wait_for('Module.page.exitCode !== null && Module.page.settled() && [Module.page.exitCode]',
                            300, 'the end of ' + name)[0]
    if code != 0:
        raise AssertionError('%s ended with exit code %d in the page' % (name, code))
    dumps = {}
    for dump in re.findall(r'^dump SHOTS/(\S+)$', script, re.M):
        dumps[dump] = browser.evaluate('document.querySelector(\'#output pre[data-file="%s"]\').textContent' % dump)
    return dumps


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--web', required=True, help='the web build folder (make web)')
    parser.add_argument('--desktop', required=True, help='the desktop program')
    parser.add_argument('--chromium', default=shutil.which('chromium') or '/usr/bin/chromium')
    args = parser.parse_args()
    web = os.path.abspath(args.web)
    scripts_dir = os.path.join(web, 'web-test')
    shutil.rmtree(scripts_dir, ignore_errors=True)
    desktop_dir = os.path.join(scripts_dir, 'desktop')
    os.makedirs(desktop_dir)
    shutil.copy(os.path.join(web, 'PACK0.DAT'), desktop_dir)
    journeys = [('win.txt', win_journey()), ('load.txt', load_journey()), ('landscape.txt', landscape_journey())]
    for name, script in journeys:
        run_desktop(os.path.abspath(args.desktop), desktop_dir, script)

    server = serve(web)
    base = 'http://127.0.0.1:%d' % server.server_address[1]
    failures = []
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(args.chromium, profile)
        try:
            print('The page alone (%s):' % base)
            started = time.monotonic()
            browser.call('Page.navigate', url=base + '/index.html')
            first = browser.wait_for('typeof Module !== "undefined" && Module.page && Module.page.firstFrameMs', 30,
                                     'the title')
            print('  the first frame %.0f ms after the page began loading (%.1f s here)'
                  % (first, time.monotonic() - started))
            state = 'Module.UTF8ToString(Module._delvers_dump_state())'
            browser.wait_for('/(^|\\n)screen: 1\\n/.test(%s)' % state, 10, 'the title screen')
            frames = browser.evaluate('Module.page.shownFrames')
            time.sleep(2)
            rate = (browser.evaluate('Module.page.shownFrames') - frames) / 2
            print('  %.0f frames a second' % rate)
            time.sleep(3)  # the title takes keys once its opening has played
            browser.key('Enter', 13)
            browser.wait_for('/(^|\\n)screen: 3\\n/.test(%s)' % state, 5, 'Return to take New Game')
            print('  Return from the keyboard: New Game')
            time.sleep(1)
            print('  the sound after the first key: %s' % browser.evaluate(
                'Module.page.audio && Module.page.audio.context ? Module.page.audio.context.state + ", " +'
                ' Module.page.audio.pulledFrames + " frames mixed" : "no output"'))

            dumps = {}
            for name, script in journeys:
                print('The journey %s in the page:' % name)
                dumps.update(run_in_page(browser, base, name, script, scripts_dir, failures))
            for dump, text in dumps.items():
                desktop = open(os.path.join(desktop_dir, dump)).read()
                if text != desktop:
                    kept = os.path.join(scripts_dir, 'page-' + dump)
                    with open(kept, 'w') as out:
                        out.write(text)
                    failures.append('%s: the page\'s state dump (%s) differs from the desktop\'s' % (dump, kept))
            saved, loaded = dump_fields(dumps['saved.txt']), dump_fields(dumps['loaded.txt'])
            if not saved.get('completed', '').strip('0'):
                failures.append('no cave is marked won in the saved game')
            for field in SAVED_GAME_FIELDS:
                if saved.get(field) != loaded.get(field):
                    failures.append('after the reload, %s is %s, saved as %s' % (field, loaded.get(field),
                                                                                 saved.get(field)))
        finally:
            browser.close()
            server.shutdown()
    for failure in failures:
        print('FAILED: ' + failure)
    print('%d passed, %d failed' % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except (AssertionError, RuntimeError) as failure:
        print('FAILED: %s' % failure)
        print('0 passed, 1 failed')
        sys.exit(1)
