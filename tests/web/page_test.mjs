// The browser page in headless Chromium, driven over the DevTools protocol:
// the first screen pixel for pixel against the native headless dump, typed
// keys reaching the program as their PC bytes and kept from the browser, the
// length of a PAUSE, the picture's scaling, Alt+Enter filling the screen, the
// CPU taken while the page waits for a key, F10 ending the program
// cleanly, the message for a malformed #run=, and a thousand printed
// screens kept small and bounded with a notice.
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
// The last screen, after F10 there.
spawnSync(verimont, ['--video=none', '--dump=' + path.join(work, 'last'), data],
          { input: Buffer.from([0, 68]), stdio: ['pipe', 'ignore', 'ignore'], cwd: work });
const last = readPpm(path.join(work, 'last.png'));

// The keys, as the page is sent them and as bytes for the native program.
const keys = [
  { key: 'a', code: 'KeyA', vk: 65, text: 'a', bytes: [97] },
  { key: 'Z', code: 'KeyZ', vk: 90, text: 'Z', modifiers: 8, bytes: [90] },
  { key: ';', code: 'Semicolon', vk: 186, text: ';', bytes: [59] },
  { key: ' ', code: 'Space', vk: 32, text: ' ', bytes: [32] },
  { key: 'Enter', code: 'Enter', vk: 13, text: '\r', bytes: [13] },
  { key: 'Backspace', code: 'Backspace', vk: 8, bytes: [8] },
  { key: 'Tab', code: 'Tab', vk: 9, bytes: [9] },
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
  { key: 'a', code: 'KeyA', vk: 65, modifiers: 2, bytes: [1] },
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
  fail(what + '\npage console: ' + consoleLines.map((line) => line.text).join(' | '));
}
const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
({ sessionId } = await send('Target.attachToTarget', { targetId, flatten: true }));
await send('Page.enable');
await send('Runtime.enable');
await send('Performance.enable');
const consoleLines = [];
listeners.push((message) => {
  if (message.method === 'Runtime.consoleAPICalled' && message.sessionId === sessionId) {
    consoleLines.push({ text: message.params.args.map((a) => a.value).join(' '),
                        at: message.params.timestamp });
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

// The canvas (640x480) against a native picture: every canvas row shows the
// dot row row*height/480, every column the dot column x*width/640.
const canvasPixels = `(() => {
  const screen = document.getElementById('screen');
  if (screen === null || typeof Module !== 'object' || !Module.verimontPaints) return '';
  const data = screen.getContext('2d').getImageData(0, 0, 640, 480).data;
  let text = '';
  for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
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

// 1. The program as the page starts it: its first screen as the native dump
// shows it (the blinking cursor, which the dump leaves out, is off at times).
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

// 2. The picture's place: a whole multiple of 640x480, centred.
const place = await evaluate(`(() => { const s = document.getElementById('screen').getBoundingClientRect();
  return [s.left, s.top, s.width, s.height, innerWidth, innerHeight, devicePixelRatio]; })()`);
const [left, top, width, height, pageWidth, pageHeight, ratio] = place;
if ((width * ratio) % 640 !== 0 || width * 3 !== height * 4 ||
    Math.abs(left * 2 + width - pageWidth) > 1 || Math.abs(top * 2 + height - pageHeight) > 1) {
  fail('the picture is not a centred whole multiple of 640x480: ' + JSON.stringify(place));
}
console.log(`picture ${width}x${height} in a page of ${pageWidth}x${pageHeight}`);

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

// 4. F10 at the first screen ends the program with exit status 0.
await press({ key: 'F10', code: 'F10', vk: 121 });
const status = await waitFor('the program did not end after F10',
                             'Module.verimontExitStatus === undefined ? null : [Module.verimontExitStatus]', 10);
if (status[0] !== 0) fail('F10 ended the program with exit status ' + status[0]);
// The page keeps the program's last screen (the cursor, which stops
// blinking as the program ends, may show in one character cell).
const lastDifferences = differences(Buffer.from(await evaluate(canvasPixels), 'base64'), last);
if (lastDifferences > 8 * 20) fail(`the last screen differs in ${lastDifferences} pixels`);
console.log('F10: the program ended with exit status 0, its last screen shown');

// 5. Statements in the page: the keys as the PC's bytes, and the PAUSE.
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
await send('Page.navigate', { url: page + '#run=' + encodeURIComponent(statements) });
await waitFor('the statements did not start', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
consoleLines.length = 0;
// Listening after the page, so seeing whether the page kept each key from
// the browser.
await evaluate('window.keptFromBrowser = []; ' +
               'addEventListener("keydown", (e) => keptFromBrowser.push(e.defaultPrevented))');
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
console.log(`${keys.length} keys read as their PC bytes, each kept from the browser`);

// Alt+Enter fills the screen.
await press({ key: 'Enter', code: 'Enter', vk: 13, modifiers: 1 });
await waitFor('Alt+Enter did not fill the screen', 'document.fullscreenElement !== null', 5);
console.log('Alt+Enter: full screen');
const marks = consoleLines.filter((line) => line.text === 'R=900' || line.text === 'R=901');
const paused = (marks[1].at - marks[0].at) / 1000;
if (marks.length !== 2 || paused < 1.95 || paused > 2.5) fail(`PAUSE "2" took ${paused} s`);
console.log(`PAUSE "2" took ${paused.toFixed(3)} s`);

// 6. An address whose #run= is not URL-encoding says so on the page.
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
await send('Page.navigate', { url: page + '#run=%ZZ' });
await waitFor('no message for a malformed #run=',
              '(document.getElementById("ended") || { textContent: "" }).textContent' +
              '.includes("#run= is not URL-encoded")', 10);
console.log('#run=%ZZ: ' + await evaluate('document.getElementById("ended").textContent'));

// 7. A thousand printed graphics screens: the print-outs stay small and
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

// 8. Results kept in the page's storage: the History panel shows the table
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
await send('Page.navigate', { url: 'about:blank' });
await waitFor('the page did not close', 'typeof Module === "undefined"', 10);
await send('Page.navigate', { url: page });
await waitFor('the page did not open again', 'typeof Module === "object" && Module.verimontPaints > 0', 20);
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
