// The browser page in headless Chromium, driven over the DevTools protocol:
// the first screen pixel for pixel against the native headless dump and in
// the page's text copy, the picture's place and scaling, the CPU taken while
// the page waits for a key, Tab leaving the canvas, the booklet at the
// current section, the warning before leaving work under way, F10 ending the
// program cleanly, a printed screen announced and in the printable view,
// typed keys reaching the program as their PC bytes and the browser's left
// to it, the length of a PAUSE, Alt+Enter filling the screen, the keypad of
// a phone, the message for a malformed #run=, a thousand printed screens
// kept small and bounded with a notice, a failure to load said on the
// page (the server set from disk, a browser that cannot unpack the single
// file's program), and a session in the page's storage surviving a reload.
//
// Usage: node --experimental-websocket page_test.mjs PAGE VERIMONT BASENAME WORKDIR
// (Node 22 and later have WebSocket without the flag.)
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const [pagePath, verimontPath, baseName, work] = process.argv.slice(2);
const verimont = path.resolve(verimontPath);
const page = 'file://' + path.resolve(pagePath);
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(path.join(work, 'data'), { recursive: true });
for (const name of fs.readdirSync(path.dirname(baseName))) {
  fs.copyFileSync(path.join(path.dirname(baseName), name), path.join(work, 'data', name));
}
const data = path.join(work, 'data', path.basename(baseName));

function fail(message) {
  console.error('FAILED: ' + message);
  process.exit(1);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- The native references -------------------------------------------------

// The first screen: where the program first waits for a key (its input runs
// out there: exit status 3).
spawnSync(verimont, ['--video=none', '--dump=' + path.join(work, 'first'), data],
          { stdio: ['ignore', 'ignore', 'ignore'], cwd: work });
function readPpm(file) {
  const bytes = execFileSync('pngtopnm', [file]);
  const header = bytes.toString('latin1', 0, 20).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  return { width: +header[1], height: +header[2], pixels: bytes.subarray(header[0].length) };
}
const first = readPpm(path.join(work, 'first.png'));

// A run of the native program on the keys `bytes`, where its input runs
// out: its dump (PREFIX.txt, PREFIX.png) and what it printed (PREFIX.prn).
function nativeRun(prefix, bytes) {
  spawnSync(verimont, ['--video=none', '--dump=' + path.join(work, prefix),
                       '--printer=' + path.join(work, prefix + '.prn'), data],
            { input: Buffer.from(bytes), stdio: ['pipe', 'ignore', 'ignore'], cwd: work });
  return { text: fs.readFileSync(path.join(work, prefix + '.txt'), 'utf8'),
           picture: readPpm(path.join(work, prefix + '.png')),
           printed: fs.existsSync(path.join(work, prefix + '.prn')) ?
             fs.readFileSync(path.join(work, prefix + '.prn'), 'utf8') : '' };
}
const enter = 13;
const f4 = [0, 62];
const f10 = [0, 68];
const ascii = (text) => [...text].map((c) => c.charCodeAt(0));
const firstText = fs.readFileSync(path.join(work, 'first.txt'), 'utf8');
// Practice of Section III, then F10 there.
const practiceEnd = nativeRun('practice-end', [...ascii('1\r3\r'), ...f10]);
// The timed test ended section by section, the first answer list printed.
const timedKeys = [...ascii('2\r'), ...f4, ...f4, ...f4, ...f4, ...f4, ...f4, ...ascii('1\r ')];
const printedRun = nativeRun('printed', timedKeys);
// Practice of Section I, answer A.
const practiceAnswer = nativeRun('practice-answer', ascii('1\r1\rA\r'));

// The keys, as the page is sent them and as bytes for the native program.
const keys = [
  { key: 'a', code: 'KeyA', vk: 65, text: 'a', bytes: [97] },
  { key: 'Z', code: 'KeyZ', vk: 90, text: 'Z', modifiers: 8, bytes: [90] },
  { key: ';', code: 'Semicolon', vk: 186, text: ';', bytes: [59] },
  { key: ' ', code: 'Space', vk: 32, text: ' ', bytes: [32] },
  { key: 'Enter', code: 'Enter', vk: 13, text: '\r', bytes: [13] },
  { key: 'Backspace', code: 'Backspace', vk: 8, bytes: [8] },
  { key: 'Escape', code: 'Escape', vk: 27, bytes: [27] },
  { key: 'F1', code: 'F1', vk: 112, bytes: [0, 59] },
  { key: 'F1', code: 'F1', vk: 112, modifiers: 8, bytes: [0, 84] },
  { key: 'F4', code: 'F4', vk: 115, bytes: [0, 62] },
  { key: 'F5', code: 'F5', vk: 116, bytes: [0, 63] },
  { key: 'F10', code: 'F10', vk: 121, bytes: [0, 68] },
  { key: 'ArrowUp', code: 'ArrowUp', vk: 38, bytes: [0, 72] },
  { key: 'ArrowDown', code: 'ArrowDown', vk: 40, bytes: [0, 80] },
  { key: 'ArrowLeft', code: 'ArrowLeft', vk: 37, bytes: [0, 75] },
  { key: 'ArrowRight', code: 'ArrowRight', vk: 39, bytes: [0, 77] },
  { key: 'PageUp', code: 'PageUp', vk: 33, bytes: [0, 73] },
  { key: 'PageDown', code: 'PageDown', vk: 34, bytes: [0, 81] },
  { key: 'Home', code: 'Home', vk: 36, bytes: [0, 71] },
  { key: 'End', code: 'End', vk: 35, bytes: [0, 79] },
  { key: 'Delete', code: 'Delete', vk: 46, bytes: [0, 83] },
];
// Keys the program does not read: the browser's (focus, its own shortcuts).
const browserKeys = [
  { key: 'Tab', code: 'Tab', vk: 9 },
  { key: 'Tab', code: 'Tab', vk: 9, modifiers: 8 },
  { key: 'l', code: 'KeyL', vk: 76, modifiers: 2 },
  { key: 'c', code: 'KeyC', vk: 67, modifiers: 2 },
  { key: 'd', code: 'KeyD', vk: 68, modifiers: 1 },
  { key: 'F12', code: 'F12', vk: 123 },
];
// Each key read with WAITKY (R: its first byte, X: its code), then a PAUSE
// of two seconds between two marks.
let statements = 'DCLNUM 100 "-1000,1000,R"\nDCLNUM 100 "-1000,1000,X"\n';
for (let i = 0; i < keys.length; ++i) statements += 'WAITKY "6,X,N,R"\n.print R X\n';
statements += 'SETNUM "900,R"\n.print R\nPAUSE "2"\nSETNUM "901,R"\n.print R\n';
fs.writeFileSync(path.join(work, 'keys.run'), statements);
const nativeLines = execFileSync(verimont, ['--video=none', '--run=keys.run', data],
                                 { cwd: work, input: Buffer.from(keys.flatMap((k) => k.bytes)) })
  .toString('latin1').split('\r\n').filter((line) => line !== '');

// --- The browser ------------------------------------------------------------

const chromium = spawn('chromium', [
  '--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--mute-audio',
  '--remote-debugging-port=0', '--user-data-dir=' + path.join(work, 'profile'),
  '--window-size=1400,1100', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
let ended = false;
process.on('exit', () => { if (!ended) chromium.kill(); });
const browserUrl = await new Promise((resolve, reject) => {
  let text = '';
  const timer = setTimeout(() => reject(new Error('chromium did not start: ' + text)), 20000);
  chromium.stderr.on('data', (chunk) => {
    text += chunk;
    const found = text.match(/DevTools listening on (ws:\S+)/);
    if (found) { clearTimeout(timer); resolve(found[1]); }
  });
}).catch((error) => fail(error.message));

const socket = new WebSocket(browserUrl);
await new Promise((resolve) => socket.addEventListener('open', resolve));
let nextId = 1;
const waiting = new Map();
const listeners = [];
socket.addEventListener('message', (event) => {
  const message = JSON.parse(event.data);
  if (message.id && waiting.has(message.id)) {
    const { resolve, reject } = waiting.get(message.id);
    waiting.delete(message.id);
    if (message.error) reject(new Error(JSON.stringify(message.error)));
    else resolve(message.result);
  } else if (message.method) {
    for (const listener of listeners) listener(message);
  }
});
let sessionId;
function send(method, params = {}) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params, sessionId }));
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
}
async function evaluate(expression) {
  const result = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (result.exceptionDetails) throw new Error(JSON.stringify(result.exceptionDetails));
  return result.result.value;
}
async function waitFor(what, expression, seconds) {
  for (let i = 0; i < seconds * 20; ++i) {
    const value = await evaluate(expression);
    if (value) return value;
    await sleep(50);
  }
  fail(what + '\npage console: ' + consoleLines.map((line) => line.text).join(' | ') +
       '\nstatus: ' + await evaluate(`document.getElementById('status')?.textContent`) +
       '\nscreen:\n' + await evaluate(`document.getElementById('screen-text')?.textContent`));
}
const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
({ sessionId } = await send('Target.attachToTarget', { targetId, flatten: true }));
await send('Page.enable');
// Each page but the journal's own (#journal) starts without the sessions
// the pages before it left unfinished, which would otherwise be offered
// first.
await send('Page.addScriptToEvaluateOnNewDocument', { source: `if (location.hash !== '#journal') {
  for (const key of Object.keys(localStorage)) if (key.startsWith('verimont.state.')) localStorage.removeItem(key);
}` });
await send('Runtime.enable');
await send('Performance.enable');
const consoleLines = [];
const dialogs = [];  // the browser's own questions, each answered "leave"
listeners.push((message) => {
  if (message.method === 'Runtime.consoleAPICalled' && message.sessionId === sessionId) {
    consoleLines.push({ text: message.params.args.map((a) => a.value).join(' '),
                        at: message.params.timestamp });
  }
  if (message.method === 'Page.javascriptDialogOpening') {
    dialogs.push(message.params.type);
    send('Page.handleJavaScriptDialog', { accept: true });
  }
  if (message.method === 'Runtime.exceptionThrown') {
    console.error('page exception: ' + JSON.stringify(message.params.exceptionDetails));
  }
});

async function press(key) {
  const common = { key: key.key, code: key.code, windowsVirtualKeyCode: key.vk,
                   modifiers: key.modifiers || 0 };
  await send('Input.dispatchKeyEvent', { type: key.text ? 'keyDown' : 'rawKeyDown', text: key.text, ...common });
  await send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
}

// The canvas against a native picture: the canvas holds the 640x480 picture
// in whole multiples (SCALE canvas pixels a picture pixel); every picture
// row shows the dot row row*height/480, every column the dot column
// x*width/640.
const canvasPixels = `(() => {
  const screen = document.getElementById('screen');
  if (screen === null || typeof Module !== 'object' || !Module.verimontPaints) return '';
  const scale = screen.width / 640;
  const data = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
  let text = '';
  for (let y = 0; y < 480; ++y) {
    for (let x = 0; x < 640; ++x) {
      const i = (y * scale * screen.width + x * scale) * 4;
      text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    }
  }
  return btoa(text);
})()`;
function differences(canvas, picture) {
  let count = 0;
  for (let y = 0; y < 480; ++y) {
    const row = Math.floor(y * picture.height / 480);
    for (let x = 0; x < 640; ++x) {
      const column = Math.floor(x * picture.width / 640);
      const a = (y * 640 + x) * 3;
      const b = (row * picture.width + column) * 3;
      if (canvas[a] !== picture.pixels[b] || canvas[a + 1] !== picture.pixels[b + 1] ||
          canvas[a + 2] !== picture.pixels[b + 2]) ++count;
    }
  }
  return count;
}
const click = (id) => evaluate(`document.getElementById('${id}').click()`);
const text = (id) => evaluate(`document.getElementById('${id}').textContent`);
// Typed as a student types: a pause after each ENTER and function key, since
// the program drops keys typed ahead of its next prompt.
async function typeBytes(bytes) {
  const named = { 13: ['Enter', 'Enter', 13, '\r'], 32: [' ', 'Space', 32, ' '] };
  for (let i = 0; i < bytes.length; ++i) {
    if (bytes[i] === 0) {
      const f = bytes[++i] - 58;
      await press({ key: 'F' + f, code: 'F' + f, vk: 111 + f });
      await sleep(1500);
    } else if (named[bytes[i]]) {
      const [key, code, vk, typed] = named[bytes[i]];
      await press({ key, code, vk, text: typed });
      if (key === 'Enter') await sleep(1500);
    } else {
      const c = String.fromCharCode(bytes[i]);
      await press({ key: c, code: /\d/.test(c) ? 'Digit' + c : 'Key' + c.toUpperCase(),
                    vk: c.toUpperCase().charCodeAt(0), text: c });
    }
  }
}
async function openPage(what) {
  await send('Page.navigate', { url: 'about:blank' });
  await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
  await send('Page.navigate', { url: page });
  await waitFor(what, 'typeof Module === "object" && Module.verimontPaints > 0', 20);
}
// The page's own warning before leaving: armed or not.
const guardArmed = `(() => { const e = new Event('beforeunload', { cancelable: true });
  dispatchEvent(e); return e.defaultPrevented; })()`;
// The text copy the page keeps of the screen, once it is `expected`.
async function expectTextCopy(what, expected) {
  await waitFor(what + '\ntext copy:\n' + await text('screen-text') + '\nexpected:\n' + expected,
                `document.getElementById('screen-text').textContent === ${JSON.stringify(expected)}`, 10);
}

// 1. The program as the page starts it: its first screen as the native dump
// shows it (the blinking cursor, which the dump leaves out, is off at times),
// and in its text copy.
const navigatedAt = Date.now();
await send('Page.navigate', { url: page });
let differing = -1;
let matchedAt = 0;
for (let i = 0; i < 300 && differing !== 0; ++i) {
  await sleep(50);
  const canvas = Buffer.from(await evaluate(canvasPixels), 'base64');
  differing = canvas.length === 0 ? -1 : differences(canvas, first);
  matchedAt = Date.now();
}
if (differing !== 0) fail(`the first screen differs from the native dump in ${differing} pixels`);
const [firstPaintAt, paintedAt] =
  await evaluate('[Module.verimontFirstPaintAt, Module.verimontLastPaintAt]');
console.log(`first screen equal to the native dump; painted ${paintedAt.toFixed(0)} ms after ` +
            `navigation (seen by the test ${matchedAt - navigatedAt} ms after it; the page's ` +
            `first paint at ${firstPaintAt.toFixed(0)} ms)`);
await expectTextCopy('the text copy is not the main menu', firstText);
if (await evaluate(`document.getElementById('loading').hidden`) !== true) fail('still loading');
console.log('the text copy holds the main menu');

// 2. The picture's place: 4:3, centred in its area, beside the booklet.
const placeOf = `(() => { const s = document.getElementById('screen').getBoundingClientRect();
  const a = document.getElementById('picture').getBoundingClientRect();
  return [s.left - a.left, s.top - a.top, s.width, s.height, a.width, a.height, devicePixelRatio,
          innerHeight]; })()`;
const [left, top, width, height, areaWidth, areaHeight] = await evaluate(placeOf);
if (Math.abs(width * 3 - height * 4) > 2 || Math.abs(left * 2 + width - areaWidth) > 1 ||
    Math.abs(top * 2 + height - areaHeight) > 1 || width > areaWidth + 0.5 || height > areaHeight + 0.5) {
  fail('the picture is not 4:3 and centred in its area: ' + JSON.stringify(await evaluate(placeOf)));
}
console.log(`picture ${width.toFixed(0)}x${height.toFixed(0)} in an area of ${areaWidth}x${areaHeight}`);

// 3. The CPU taken while the program waits for a key, the cursor blinking:
// the page's main thread (DevTools) and every Chromium process (/proc).
function chromiumTicks() {
  let ticks = 0;
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(+entry, { parent: +fields[1], ticks: +fields[11] + +fields[12] });
    } catch { /* gone */ }
  }
  const ours = new Set([chromium.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, info] of children) {
      if (!ours.has(pid) && ours.has(info.parent)) { ours.add(pid); grew = true; }
    }
  }
  for (const pid of ours) ticks += children.get(pid)?.ticks ?? 0;
  return ticks;
}
const metrics = async () => Object.fromEntries(
  (await send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
const clockTicks = +execFileSync('getconf', ['CLK_TCK']).toString();
const measureSeconds = Number(process.env.VERIMONT_IDLE_SECONDS || 5);
const metricsBefore = await metrics();
const ticksBefore = chromiumTicks();
await sleep(measureSeconds * 1000);
const metricsAfter = await metrics();
const share = (name) => (metricsAfter[name] - metricsBefore[name]) / measureSeconds * 100;
const mainThread = share('TaskDuration');
const allProcesses = (chromiumTicks() - ticksBefore) / clockTicks / measureSeconds * 100;
console.log(`waiting for a key: page main thread ${mainThread.toFixed(2)} % of a core, ` +
            `(${share('ScriptDuration').toFixed(2)} % in scripts), ` +
            `all Chromium processes ${allProcesses.toFixed(2)} %`);
if (mainThread > 10) fail('the page works while it waits for a key');

// 4. Tab takes the focus from the canvas to the page's next control; at the
// main menu leaving the page needs no warning.
await evaluate(`document.getElementById('screen').focus()`);
await press({ key: 'Tab', code: 'Tab', vk: 9 });
if (await evaluate(`document.activeElement === document.getElementById('screen')`)) {
  fail('Tab did not leave the canvas');
}
if (await evaluate(guardArmed)) fail('leaving is guarded at the main menu');
console.log('Tab leaves the canvas; leaving at the main menu is not guarded');

// 5. The booklet, opened from the page during the practice of Section III,
// shows the section's first page; leaving is guarded while it is under way.
await evaluate(`document.getElementById('screen').focus()`);
if (await evaluate(`!document.getElementById('booklet').hidden`)) await click('booklet-button');
await typeBytes(ascii('1\r3\r'));
await waitFor('leaving a practice section is not guarded', guardArmed, 10);
await click('booklet-button');
const bookletTop = `(() => {
  const frame = document.querySelector('#booklet iframe');
  if (document.getElementById('booklet').hidden || !frame) return null;
  const heading = [...frame.contentDocument.querySelectorAll('h2')]
    .find((h) => h.textContent.trim() === 'SECTION III');
  return heading ? heading.closest('.page').getBoundingClientRect().top : null; })()`;
await waitFor('the booklet does not show Section III',
              `(() => { const top = ${bookletTop}; return top !== null && Math.abs(top) < 2; })()`, 10);
console.log('the booklet opens at Section III during its practice; leaving is guarded');

// 6. F10 ends the program: said plainly, with a way to start again, the last
// screen as the native program leaves it (no cursor left on it), nothing
// guarded.
await evaluate(`document.getElementById('screen').focus()`);
await press({ key: 'F10', code: 'F10', vk: 121 });
const status = await waitFor('the program did not end after F10',
                             'Module.verimontExitStatus === undefined ? null : [Module.verimontExitStatus]', 10);
if (status[0] !== 0) fail('F10 ended the program with exit status ' + status[0]);
const endedText = await text('ended-text');
if (endedText !== 'The program has ended.' || await evaluate(`document.getElementById('ended').hidden`)) {
  fail('the end is not said: ' + endedText);
}
const lastDifferences = differences(Buffer.from(await evaluate(canvasPixels), 'base64'),
                                    practiceEnd.picture);
if (lastDifferences !== 0) fail(`the last screen differs in ${lastDifferences} pixels`);
if (await evaluate(guardArmed)) fail('leaving is guarded after the end');
console.log('F10: the program ended with exit status 0, said on the page, its last screen shown');

// 7. Start again; a printed screen is announced and shows in the printable
// view as the native program prints it.
await click('start-again');
await waitFor('Start again did not start the program',
              'typeof Module === "object" && Module.verimontPaints > 0 && Module.verimontExitStatus === undefined', 20);
await expectTextCopy('the main menu did not come back', firstText);
await evaluate(`document.getElementById('screen').focus()`);
await typeBytes(timedKeys);
await waitFor('the printed screen is not announced',
              `document.getElementById('status').textContent === 'Page 1 printed \u2014 Print-outs (1)'`, 10);
if (await text('printouts') !== 'Print-outs (1)') fail('the Print-outs control does not count the page');
await click('printable-button');
const printedPages = await evaluate(`[...document.querySelectorAll('#printable-pages pre')].map((p) => p.textContent)`);
const nativePages = printedRun.printed.split('\f').slice(0, -1);
if (JSON.stringify(printedPages) !== JSON.stringify(nativePages)) {
  fail('the printable view is not what was printed:\n' + printedPages.join('\n---\n') +
       '\nnative:\n' + nativePages.join('\n---\n'));
}
await click('printable-close');
console.log('a printed screen: announced, counted, in the printable view as printed');

// Leaving after the timed test: the browser asks first (and only now).
if (dialogs.length !== 0) fail('the browser asked before leaving: ' + dialogs.join(', '));
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
if (dialogs.join() !== 'beforeunload') fail('leaving the timed test was not guarded: ' + dialogs.join());
console.log('leaving after the timed test: the browser asked first');

// 8. Statements in the page: the keys as the PC's bytes, and the PAUSE; the
// browser's keys left to it.
await send('Page.navigate', { url: page + '#run=' + encodeURIComponent(statements) });
await waitFor('the statements did not start', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
consoleLines.length = 0;
// Listening after the page, so seeing whether the page kept each key from
// the browser.
await evaluate('window.keptFromBrowser = []; ' +
               'addEventListener("keydown", (e) => keptFromBrowser.push(e.defaultPrevented))');
for (const key of browserKeys) {
  await evaluate(`document.getElementById('screen').focus()`);
  await press(key);
}
await evaluate(`document.getElementById('screen').focus()`);
const leftToBrowser = await evaluate('keptFromBrowser.splice(0)');
if (leftToBrowser.length !== browserKeys.length || leftToBrowser.includes(true)) {
  fail('browser keys kept from it: ' + JSON.stringify(leftToBrowser));
}
for (const key of keys) await press(key);
await waitFor('the statements did not end', 'Module.verimontExitStatus === 0', 20);
const pageLines = consoleLines.map((line) => line.text);
if (JSON.stringify(pageLines) !== JSON.stringify(nativeLines)) {
  fail('the page read other keys than the native program:\npage:   ' + pageLines.join(' | ') +
       '\nnative: ' + nativeLines.join(' | '));
}
const kept = await evaluate('keptFromBrowser');
if (kept.length !== keys.length || kept.includes(false)) {
  fail('keys left to the browser: ' + JSON.stringify(kept));
}
console.log(`${keys.length} keys read as their PC bytes, each kept from the browser; ` +
            `${browserKeys.length} left to the browser`);

// Alt+Enter fills the screen; the Print-outs control stays there.
await press({ key: 'Enter', code: 'Enter', vk: 13, modifiers: 1 });
await waitFor('Alt+Enter did not fill the screen', 'document.fullscreenElement !== null', 5);
if (!await evaluate(`document.getElementById('printouts').getBoundingClientRect().height >= 20`)) {
  fail('the Print-outs control is not there in full screen');
}
console.log('Alt+Enter: full screen, the Print-outs control in it');
const marks = consoleLines.filter((line) => line.text === 'R=900' || line.text === 'R=901');
const paused = (marks[1].at - marks[0].at) / 1000;
if (marks.length !== 2 || paused < 1.95 || paused > 2.5) fail(`PAUSE "2" took ${paused} s`);
console.log(`PAUSE "2" took ${paused.toFixed(3)} s`);
await evaluate('document.exitFullscreen()');

// 9. A laptop's window at 125 %: the fitted picture fills most of its height;
// whole multiples on request.
await send('Emulation.setDeviceMetricsOverride', { width: 1536, height: 730, deviceScaleFactor: 1.25,
                                                   mobile: false });
await openPage('the page did not start at 1536x730');
await sleep(300);
const [, , , fitHeight, , , , windowHeight] = await evaluate(placeOf);
if (fitHeight < windowHeight * 0.8) fail(`the fitted picture is ${fitHeight} px high of ${windowHeight}`);
await click('scale-button');
await sleep(300);
const [, , wholeWidth] = await evaluate(placeOf);
if ((wholeWidth * 1.25) % 640 !== 0) fail(`whole scaling gives ${wholeWidth} px`);
await click('scale-button');
console.log(`1536x730 at 125 %: fitted ${fitHeight.toFixed(0)} px high of ${windowHeight}; ` +
            `whole ${wholeWidth} px wide`);

// 10. A phone: the keypad shows, its keys large enough and clear of the
// picture; taps answer a practice question as the keyboard does.
await send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3,
                                                   mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
await openPage('the page did not start on a phone');
await expectTextCopy('the phone does not show the main menu', firstText);
// The keypad's keys: where they are, and whether each is large enough, clear
// of the picture and on the screen.
const keypadGeometry = `(() => {
  const screen = document.getElementById('screen').getBoundingClientRect();
  return [...document.querySelectorAll('#keypad button')].map((b) => {
    const r = b.getBoundingClientRect();
    return { key: b.dataset.key, x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width,
             height: r.height, overlaps: r.left < screen.right && r.right > screen.left &&
             r.top < screen.bottom && r.bottom > screen.top,
             outside: r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5 };
  }); })()`;
function checkKeypad(keys, how) {
  if (keys.length === 0) fail('no keypad on a phone ' + how);
  for (const key of keys) {
    if (key.width < 44 || key.height < 44 || key.overlaps || key.outside) {
      fail(`keypad key ${how}: ` + JSON.stringify(key));
    }
  }
}
const keypadKeys = await evaluate(keypadGeometry);
checkKeypad(keypadKeys, 'upright');
async function tap(name) {
  const key = keypadKeys.find((k) => k.key === name);
  await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: key.x, y: key.y }] });
  await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  if (name === 'Enter') await sleep(1500);  // as typeBytes
}
for (const name of ['1', 'Enter', '1', 'Enter', 'A', 'Enter']) await tap(name);
await expectTextCopy('taps did not answer the practice question', practiceAnswer.text);
// Held sideways: the keypad beside the picture, every key on the screen.
await send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3,
                                                   mobile: true });
await sleep(300);
const sideways = await evaluate(keypadGeometry);
checkKeypad(sideways, 'sideways');
console.log(`phone: ${keypadKeys.length} keys of 44x44 px or more, clear of the picture upright ` +
            'and sideways; taps answered a practice question');

// 11. An address whose #run= is not URL-encoding says so on the page.
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
await send('Page.navigate', { url: page + '#run=%ZZ' });
await waitFor('no message for a malformed #run=',
              '(document.getElementById("ended") || { textContent: "" }).textContent' +
              '.includes("#run= is not URL-encoded")', 10);
console.log('#run=%ZZ: ' + await evaluate('document.getElementById("ended").textContent'));

// 12. A thousand printed graphics screens: the print-outs stay small and
// bounded, and the page says when the bound is reached.
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
const prints = 'SCREEN "6"\n' + 'PRTSCR ""\n'.repeat(1000);
await send('Page.navigate', { url: page + '#run=' + encodeURIComponent(prints) });
await waitFor('the prints did not end', 'typeof Module === "object" && Module.verimontExitStatus === 0', 60);
const printouts = await evaluate(`(() => {
  const names = FS.readdir('/sample').filter((name) => /^PRINTER-\\d{3}\\.png$/.test(name));
  const bytes = names.reduce((sum, name) => sum + FS.stat('/sample/' + name).size, 0);
  return { count: names.length, bytes, note: document.getElementById('note').textContent };
})()`);
if (printouts.count !== 999) fail(`${printouts.count} printed pictures kept, not 999`);
if (printouts.bytes > 8 * 1024 * 1024) fail(`the printed pictures take ${printouts.bytes} bytes`);
if (!printouts.note.includes('are all taken')) fail('no notice of the bound: ' + printouts.note);
console.log(`1000 printed screens: ${printouts.count} pictures in ${printouts.bytes} bytes; ` +
            `"${printouts.note}"`);

// 13. Failures to load, said on the page: a browser that cannot unpack the
// single file's program; the server set opened from disk, which cannot
// fetch its data.
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
const failureShown = `(() => {
  const ended = document.getElementById('ended');
  return ended && !ended.hidden && document.getElementById('loading').hidden ?
    document.getElementById('ended-text').textContent : ''; })()`;
// The single file in a browser that cannot unpack the program inside it.
await send('Page.addScriptToEvaluateOnNewDocument', {
  source: `if (location.hash === '#without-decompression') delete window.DecompressionStream;` });
await send('Page.navigate', { url: page + '#without-decompression' });
const unpacking = await waitFor('a browser without DecompressionStream is not told on the page',
                                failureShown, 20);
if (!/^The program could not be loaded: .*DecompressionStream[^]*\.$/.test(unpacking) ||
    unpacking.includes('server')) {
  fail('without DecompressionStream the page reads: ' + unpacking);
}
console.log('without DecompressionStream: ' + unpacking);
// The server set opened from disk.
await send('Page.navigate', { url: 'file://' + path.resolve(path.dirname(pagePath), 'server', 'verimont.html') });
const failure = await waitFor('a failure to load is not said on the page', failureShown, 20);
if (!failure.startsWith('The program could not be loaded: ')) fail('the failure reads: ' + failure);
console.log('the server set from disk: ' + failure);

// 14. The journal in the page's storage: into the timed test, the time
// shown, the page reloaded in the middle; "Resume" brings back the same
// screen (the sheet, its marks, the minutes left); "Start again" the first
// screen, the unfinished session kept as .old.
const storedJournal = `(() => {
  const key = Object.keys(localStorage).find((k) => /^verimont[.]state[.].*[.]keys$/.test(k));
  return key === undefined ? '' : localStorage.getItem(key);
})()`;
await send('Page.navigate', { url: page + '#journal' });
await waitFor('the program did not start again', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
const sessionKeys = [
  { key: '2', code: 'Digit2', vk: 50, text: '2' }, { key: 'Enter', code: 'Enter', vk: 13, text: '\r' },
  { key: 'b', code: 'KeyB', vk: 66, text: 'b' }, { key: 'Enter', code: 'Enter', vk: 13, text: '\r' },
  { key: 't', code: 'KeyT', vk: 84, text: 't' }, { key: 'Enter', code: 'Enter', vk: 13, text: '\r' },
  { key: 'c', code: 'KeyC', vk: 67, text: 'c' }, { key: 'Enter', code: 'Enter', vk: 13, text: '\r' }];
// The first key once the main menu waits for it (keys typed before are the
// program's to discard); the keys after it as they come, some perhaps while
// the program is busy, typed ahead and discarded, as the replay must do too.
let menu = -1;
for (let i = 0; i < 300 && menu !== 0; ++i) {
  await sleep(50);
  const canvas = Buffer.from(await evaluate(canvasPixels), 'base64');
  menu = canvas.length === 0 ? -1 : differences(canvas, first);
}
if (menu !== 0) fail('the main menu did not come');
// Reloaded after a random key from the second on. (The session's journal
// replaces the finished one of section 4.)
const reloadAfter = 2 + Math.floor(Math.random() * (sessionKeys.length - 1));
for (let i = 0; i < reloadAfter; ++i) {
  await press(sessionKeys[i]);
  await waitFor(`key ${i + 1} was not journalled in the page's storage`,
                `(${storedJournal}.match(/  # at /g) || []).length >= ${i + 1}`, 10);
}
// The screen once the program waits for the next key: after its longest
// PAUSE.
await sleep(2500);
const beforeReload = await evaluate(canvasPixels);
if (differences(Buffer.from(beforeReload, 'base64'), first) <= 8 * 20) fail('the keys did not leave the first screen');
await send('Page.reload');
await waitFor('no offer to resume after the reload', 'document.getElementById("journal-resume") !== null', 20);
const resumeAt = Date.now();
await evaluate('document.getElementById("journal-resume").click()');
// The same screen but for the blinking cursor, which may show in one
// character cell.
const reloadedPicture = { width: 640, height: 480, pixels: Buffer.from(beforeReload, 'base64') };
let resumedDifferences = -1;
for (let i = 0; i < 200 && (resumedDifferences < 0 || resumedDifferences > 8 * 20); ++i) {
  await sleep(50);
  const canvas = Buffer.from(await evaluate(canvasPixels), 'base64');
  resumedDifferences = canvas.length === 0 ? -1 : differences(canvas, reloadedPicture);
}
if (resumedDifferences < 0 || resumedDifferences > 8 * 20) {
  fail(`the resumed page shows another screen than before the reload (${resumedDifferences} pixels)`);
}
console.log(`reloaded after key ${reloadAfter} of ${sessionKeys.length} and resumed: the same ` +
            `screen, ${Date.now() - resumeAt} ms after "Resume"`);
await send('Page.reload');
await waitFor('no offer after the second reload', 'document.getElementById("journal-start-again") !== null', 20);
await evaluate('document.getElementById("journal-start-again").click()');
let fresh = -1;
for (let i = 0; i < 200 && fresh !== 0; ++i) {
  await sleep(50);
  const canvas = Buffer.from(await evaluate(canvasPixels), 'base64');
  fresh = canvas.length === 0 ? -1 : differences(canvas, first);
}
if (fresh !== 0) fail(`"Start again" does not show the first screen (${fresh} pixels differ)`);
await press({ key: '1', code: 'Digit1', vk: 49, text: '1' });
await waitFor('the unfinished session was not kept as .old', `Object.keys(localStorage).some((k) => k.endsWith('.keys.old'))`, 10);
console.log('"Start again": the first screen, the unfinished session kept as .old');

// 15. Results kept in the page's storage: the History panel shows the table
// that --history prints of the same documents, a plot of the three scaled
// scores and the CSV of --history --csv; the timing chosen in the page
// reaches the program, and a tone shows as a frame around the picture.
const fixtures = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'scenarios',
                           'history-table', 'attempts');
const attemptsFolder = path.join(work, 'attempts');
fs.mkdirSync(attemptsFolder);
const stored = {};
for (const name of ['a-second.json', 'b-first.json', 'c-third.json']) {
  fs.copyFileSync(path.join(fixtures, name), path.join(attemptsFolder, name));
  stored[name] = fs.readFileSync(path.join(fixtures, name), 'utf8');
}
const nativeHistory = (csv) => execFileSync(
  verimont, ['--history', '--results=' + attemptsFolder].concat(csv ? ['--csv'] : [])).toString();
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
await send('Page.navigate', { url: page });
await waitFor('the page did not open', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
await evaluate(`localStorage.setItem('verimont-results', ${JSON.stringify(JSON.stringify(stored))});
                localStorage.setItem('verimont-settings', '{"timeFactor": 1.5, "visualBell": true}')`);
// What one page wrote to the storage reaches the next page's start once the
// browser has committed it, which a loaded machine can delay past a quick
// navigation: the page opens again until its start found the documents.
for (let opened = 1; ; ++opened) {
  await send('Page.navigate', { url: 'about:blank' });
  await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
  await send('Page.navigate', { url: page });
  await waitFor('the page did not open again', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
  const found = await evaluate(`FS.readdir('/results').filter((name) => name.endsWith('.json')).length`);
  if (found === 3) break;
  if (opened === 5) fail(`the page's start found ${found} of the 3 stored results, 5 times`);
}
const history = await evaluate(`(() => { document.getElementById('history').click();
  return [document.getElementById('history-table').textContent,
          document.querySelectorAll('#panel polyline').length,
          document.querySelectorAll('#panel circle').length,
          UTF8ToString(Module._verimont_history(1)), Module.arguments.join(' ')]; })()`);
if (history[0] !== nativeHistory(false)) {
  fail('the History panel shows\n' + history[0] + '\ninstead of\n' + nativeHistory(false));
}
if (history[1] !== 3 || history[2] !== 9) fail(`the plot has ${history[1]} lines and ${history[2]} points`);
if (history[3] !== nativeHistory(true)) fail('the CSV differs from --history --csv');
if (!history[4].includes('--time-factor=1.5') || !history[4].includes('--visual-bell')) {
  fail('the timing chosen does not reach the program: ' + history[4]);
}
// The key once the program reads it: at its first screen.
for (let i = 0; i < 300; ++i) {
  const canvas = Buffer.from(await evaluate(canvasPixels), 'base64');
  if (canvas.length > 0 && differences(canvas, first) === 0) break;
  await sleep(50);
}
await press({ key: 'x', code: 'KeyX', vk: 88, text: 'x' });
await waitFor('no frame around the picture at a tone', 'Module.verimontCues > 0 || null', 5);
console.log('History: the table and CSV of --history, a plot of 3 scores; the timing reaches the ' +
            'program; a tone shows as a frame');

ended = true;
chromium.kill();
process.exit(0);
