// The page's side of the browser build, run before the program starts.
//
// In a browser: the canvas (the program's 640x480 picture, whole-factor
// scaled and letterboxed), keys from keydown, the speaker through Web Audio,
// a sleep that a key ends early, and the printed files for download.
// Under Node (the smoke runs): the host's files under /host with the current
// folder current, and standard input and output as pipes, so that the
// program runs headless as the native one does.
(function () {
  'use strict';

  if (typeof document === 'undefined') {
    const fs = require('fs');
    // The wasm file beside this one, read directly: this runtime would
    // otherwise fetch() a file name, which Node's fetch cannot.
    const beside = (name) => require('path').join(__dirname, name);
    Module.locateFile = beside;
    const wasm = beside('verimont.wasm');
    if (fs.existsSync(wasm)) Module.wasmBinary = fs.readFileSync(wasm);
    let pending = [];
    const flush = () => {
      if (pending.length > 0) {
        fs.writeSync(1, Buffer.from(pending));
        pending = [];
      }
    };
    Module.stdout = (byte) => {
      if (byte === null) {
        flush();
        return;
      }
      pending.push(byte & 0xff);
      if (byte === 10 || pending.length >= 4096) flush();
    };
    const one = Buffer.alloc(1);
    Module.stdin = () => {
      try {
        return fs.readSync(0, one, 0, 1, null) === 1 ? one[0] : null;
      } catch (error) {
        return null;
      }
    };
    Module.preRun = (Module.preRun || []).concat(() => {
      FS.mkdir('/host');
      FS.mount(NODEFS, { root: '/' }, '/host');
      FS.chdir('/host' + process.cwd());
    });
    Module.onExit = flush;
    Module.verimontSleepUntilKey = (milliseconds) =>
      new Promise((resolve) => setTimeout(resolve, Math.max(0, milliseconds)));
    return;
  }

  // The program on the sample data set, as scripts/run.sh starts it; or,
  // with #run=STATEMENTS after the page's address, those statements (one a
  // line, URL-encoded) through the statement runner, their standard output
  // going to the browser's console line by line, as to a pipe.
  const dataFolder = '/sample';
  Module.arguments = [dataFolder + '/KW52'];
  let statements = null;
  let badAddress = null;
  if (location.hash.startsWith('#run=')) {
    try {
      statements = decodeURIComponent(location.hash.slice('#run='.length));
    } catch (error) {
      badAddress = error;
    }
  }
  if (badAddress !== null) {
    // Nothing runs: the statements cannot be read from the address.
    Module.noInitialRun = true;
    document.getElementById('ended').textContent =
      'The address\'s #run= is not URL-encoded text (' + badAddress.message +
      '): nothing runs. Encode the statements with encodeURIComponent.';
  } else if (statements !== null) {
    Module.arguments.unshift('--run=/statements.run');
    Module.preRun = (Module.preRun || []).concat(() => FS.writeFile('/statements.run', statements));
    let line = [];
    Module.stdout = (byte) => {
      if (byte === null || byte === 10) {
        if (line.length > 0 || byte === 10) console.log(UTF8ArrayToString(line, 0).replace(/\r$/, ''));
        line = [];
      } else {
        line.push(byte & 0xff);
      }
    };
  }
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const note = document.getElementById('note');
  // The program's notes (printed output lost, print-outs at their bound)
  // are shown beside the button as well as in the console.
  Module.printErr = (text) => {
    console.warn(text);
    if (text.startsWith('verimont: ')) note.textContent = text.slice('verimont: '.length);
  };
  let running = false;  // from the start of the program to its end
  let wake = null;
  let audio = null;
  let nextToneAt = 0;
  let filesAtStart = new Map();

  Module.verimontPaints = 0;
  Module.verimontPaintRows = (address, top, bottom) => {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, canvas.width * canvas.height * 4);
    context.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0, 0, top,
                         canvas.width, bottom - top);
    Module.verimontLastPaintAt = performance.now();
    if (Module.verimontPaints++ === 0) Module.verimontFirstPaintAt = Module.verimontLastPaintAt;
  };

  Module.verimontSleepUntilKey = (milliseconds) =>
    new Promise((resolve) => {
      let timer = 0;
      wake = () => {
        clearTimeout(timer);
        wake = null;
        resolve();
      };
      if (milliseconds >= 0) timer = setTimeout(wake, milliseconds);
    });

  // The speaker: square waves one after another; none while more than two
  // seconds of them wait, and none before the page had a key (browsers
  // start sound only after the user acted).
  Module.verimontTone = (frequency, seconds) => {
    if (audio === null) return;
    const start = Math.max(audio.currentTime, nextToneAt);
    if (start - audio.currentTime > 2) return;
    nextToneAt = start + seconds;
    if (frequency <= 0) return;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    gain.gain.value = 0.15;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(start + seconds);
  };

  // Sound can be heard: the page had a key and the browser let it start.
  Module.verimontSoundOn = () => audio !== null && audio.state === 'running';

  function startAudio() {
    if (audio === null && typeof AudioContext !== 'undefined') audio = new AudioContext();
    if (audio !== null && audio.state === 'suspended') audio.resume();
  }

  // The picture where the window front-end would put it: the largest whole
  // multiple of 640x480 in device pixels, centred on black.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const place = Module._verimont_letterbox(Math.floor(window.innerWidth * ratio),
                                             Math.floor(window.innerHeight * ratio)) >> 2;
    const [x, y, width, height] = HEAP32.subarray(place, place + 4);
    canvas.style.left = x / ratio + 'px';
    canvas.style.top = y / ratio + 'px';
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  window.addEventListener('keydown', (event) => {
    startAudio();
    if (event.altKey && !event.ctrlKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    if (!running) return;
    stringToUTF8(event.key, Module._verimont_key_name_buffer(), 32);
    if (Module._verimont_key_down(event.shiftKey, event.ctrlKey, event.altKey)) {
      event.preventDefault();
      if (wake !== null) wake();
    }
  });

  function fileState(name) {
    const stat = FS.stat(dataFolder + '/' + name);
    return { size: stat.size, time: stat.mtime.getTime() };
  }

  function dataFiles() {
    return FS.readdir(dataFolder).filter((name) => name !== '.' && name !== '..');
  }

  // Printed screens and the print stream: the files of the data folder
  // written since the program started.
  function printedFiles() {
    return dataFiles().filter((name) => {
      const now = fileState(name);
      const before = filesAtStart.get(name);
      return now.size > 0 && (before === undefined || before.time !== now.time ||
                              before.size !== now.size);
    });
  }

  document.getElementById('printouts').addEventListener('click', () => {
    const names = printedFiles();
    note.textContent = names.length === 0 ? 'nothing printed yet' : names.join(', ');
    for (const name of names) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(dataFolder + '/' + name)]));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    canvas.focus();
  });

  Module.onRuntimeInitialized = () => {
    running = true;
    filesAtStart = new Map(dataFiles().map((name) => [name, fileState(name)]));
    layout();
    window.addEventListener('resize', layout);
  };
  Module.onExit = (status) => {
    running = false;
    Module.verimontExitStatus = status;
    document.getElementById('ended').textContent =
      'The program has ended (exit status ' + status + '). Reload the page to start again.';
  };
  // exit() ends a resumed program by throwing its status into the page's
  // event loop; that is the end, not an error.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason instanceof ExitStatus) event.preventDefault();
  });
  Module.onAbort = (what) => {
    running = false;
    document.getElementById('ended').textContent = 'The program stopped: ' + what;
  };
})();
