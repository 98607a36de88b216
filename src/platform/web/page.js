// The page's side of the browser build, run before the program starts.
//
// In a browser: the canvas (the program's 640x480 picture, fitted to the
// window or in whole multiples), keys from keydown and the keypad, the
// speaker through Web Audio, a sleep that a key ends early, the question
// booklet, the print-outs, a text copy of the screen, the warning before
// leaving work under way, what went wrong said on the page, and the single
// file's program unpacked.
// Under Node (the smoke runs): the host's files under /host with the current
// folder current, and standard input and output as pipes, so that the
// program runs headless as the native one does.
(function () {
  'use strict';

  if (typeof document === 'undefined') {
    const fs = require('fs');
    // The runtime's /dev/random takes crypto.getRandomValues where there is
    // one; Node's global crypto loads its whole Web Crypto module on first
    // use, a few milliseconds of every start for a device the program never
    // reads. The same random bytes, from Node's crypto module, instead
    // (where a Node keeps the global fixed, the runtime takes it as it is).
    try {
      Object.defineProperty(globalThis, 'crypto', {
        value: { getRandomValues: (array) => require('crypto').randomFillSync(array) },
        configurable: true, writable: true,
      });
    } catch (error) {
      // the global Web Crypto, loaded on first use
    }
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
  let addressProblem = '';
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
    addressProblem = 'The address\'s #run= is not URL-encoded text (' + badAddress.message +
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
  const byId = (id) => document.getElementById(id);
  const canvas = byId('screen');
  const context = canvas.getContext('2d', { alpha: false });
  // The program's 640x480 picture; the canvas shows it scaled.
  const source = document.createElement('canvas');
  source.width = 640;
  source.height = 480;
  const sourceContext = source.getContext('2d', { alpha: false });
  const area = byId('picture');
  const status = byId('status');
  const printoutsButton = byId('printouts');
  const booklet = byId('booklet');
  const keypad = byId('keypad');
  let running = false;  // from the start of the program to its end
  let underWay = false;  // a section set up and not yet back at the main menu
  let section = 0;  // the section last set up, 1 ... 6
  let wake = null;
  let audio = null;
  let nextToneAt = 0;
  let filesAtStart = new Map();
  let scale = 1;  // canvas pixels per picture pixel
  let lastKeyAt = -Infinity;  // performance.now() of the last key the program took

  const stored = (name, fallback) => {
    try { return localStorage.getItem('verimont.' + name) ?? fallback; } catch { return fallback; }
  };
  const store = (name, value) => {
    try { localStorage.setItem('verimont.' + name, value); } catch { /* not kept */ }
  };
  let muted = stored('sound', 'on') === 'off';
  let scaleChoice = stored('scale', '');  // 'fit', 'whole', or '' (the page decides)

  function say(text) {
    status.textContent = text;
  }

  function fail(text) {
    running = false;
    underWay = false;
    byId('loading').hidden = true;
    byId('ended-text').textContent = text;
    byId('ended').hidden = false;
  }

  if (addressProblem) fail(addressProblem);

  // The program's notes (printed output lost, print-outs at their bound)
  // are shown in the bar as well as in the console.
  Module.printErr = (text) => {
    console.warn(text);
    if (text.startsWith('verimont: ')) byId('note').textContent = text.slice('verimont: '.length);
  };

  Module.setStatus = (text) => {
    if (text) byId('loading').textContent = text;
  };

  Module.verimontPaints = 0;
  Module.verimontPaintRows = (address, top, bottom) => {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, address, 640 * 480 * 4);
    sourceContext.putImageData(new ImageData(pixels, 640, 480), 0, 0, 0, top, 640, bottom - top);
    if (scale === 1) {
      context.putImageData(new ImageData(pixels, 640, 480), 0, 0, 0, top, 640, bottom - top);
    } else {
      context.imageSmoothingEnabled = false;
      context.drawImage(source, 0, top, 640, bottom - top, 0, top * scale, 640 * scale,
                        (bottom - top) * scale);
    }
    Module.verimontLastPaintAt = performance.now();
    if (Module.verimontPaints++ === 0) {
      Module.verimontFirstPaintAt = Module.verimontLastPaintAt;
      byId('loading').hidden = true;
    }
  };

  Module.verimontScreenText = (text) => {
    byId('screen-text').textContent = text;
  };

  Module.verimontSleepUntilKey = (milliseconds) =>
    new Promise((resolve) => {
      // The program prints when a key asks it to: the print files are looked
      // at while it acts on a key, not at every blink.
      if (performance.now() - lastKeyAt < 2000) notePrinted();
      let timer = 0;
      wake = () => {
        clearTimeout(timer);
        wake = null;
        resolve();
      };
      if (milliseconds >= 0) timer = setTimeout(wake, milliseconds);
    });

  // The speaker: square waves one after another; none while more than two
  // seconds of them wait, none while muted, and none before the page had a
  // key or a tap (browsers start sound only after the user acted).
  Module.verimontTone = (frequency, seconds) => {
    if (audio === null) return;
    const start = Math.max(audio.currentTime, nextToneAt);
    if (start - audio.currentTime > 2) return;
    nextToneAt = start + seconds;
    if (frequency <= 0 || muted) return;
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

  // --- The picture's size ----------------------------------------------------

  // Fitted: the largest 4:3 size in the picture's area, drawn at the largest
  // whole multiple below it (every dot square and sharp) and scaled the rest
  // of the way smoothly. Whole: the largest whole multiple of 640x480 device
  // pixels, as the window front-end shows it. Fitted is the default where
  // the whole multiple would leave more than a third of the fitted size
  // unused, and where the area is smaller than the picture.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(area.clientWidth * ratio);
    const height = Math.floor(area.clientHeight * ratio);
    if (width <= 0 || height <= 0) return;
    const fit = Math.min(width / 640, height / 480);
    const whole = Math.floor(fit);
    const fitted = whole < 1 || (scaleChoice === 'fit' ||
                                 (scaleChoice !== 'whole' && whole * whole < fit * fit * 2 / 3));
    const shown = fitted ? fit : whole;
    const drawn = Math.max(1, Math.floor(shown));
    if (drawn !== scale || canvas.width !== 640 * drawn) {
      scale = drawn;
      canvas.width = 640 * scale;
      canvas.height = 480 * scale;
      context.imageSmoothingEnabled = false;
      context.drawImage(source, 0, 0, 640 * scale, 480 * scale);
    }
    canvas.classList.toggle('smooth', shown !== drawn);
    const shownWidth = Math.round(640 * shown);
    const shownHeight = Math.round(480 * shown);
    canvas.style.left = Math.floor((width - shownWidth) / 2) / ratio + 'px';
    canvas.style.top = Math.floor((height - shownHeight) / 2) / ratio + 'px';
    canvas.style.width = shownWidth / ratio + 'px';
    canvas.style.height = shownHeight / ratio + 'px';
    byId('scale-button').textContent = 'Scale: ' + (fitted ? 'fit' : 'whole');
  }
  new ResizeObserver(layout).observe(area);
  window.addEventListener('resize', layout);
  byId('scale-button').addEventListener('click', () => {
    scaleChoice = byId('scale-button').textContent === 'Scale: fit' ? 'whole' : 'fit';
    store('scale', scaleChoice);
    layout();
  });

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }
  byId('fullscreen-button').addEventListener('click', toggleFullscreen);

  // --- Keys -------------------------------------------------------------------

  // A key to the program, through the host's keyboard: true when the
  // program reads it.
  function sendKey(name, shift, ctrl, alt) {
    if (!running) return false;
    startAudio();
    stringToUTF8(name, Module._verimont_key_name_buffer(), 32);
    if (!Module._verimont_key_down(shift, ctrl, alt)) return false;
    lastKeyAt = performance.now();
    if (wake !== null) wake();
    return true;
  }

  window.addEventListener('keydown', (event) => {
    startAudio();
    if (event.altKey && !event.ctrlKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    // ENTER and Space on a control of the page are the control's.
    const control = event.target.closest && event.target.closest('button, a, input, select, textarea');
    if (control && (event.key === 'Enter' || event.key === ' ')) return;
    if (sendKey(event.key, event.shiftKey, event.ctrlKey, event.altKey)) event.preventDefault();
  });

  // The keypad: the keys the program uses, for touch screens and keyboards
  // without a function row.
  const keypadKeys = [
    ['1'], ['2'], ['3'], ['4'], ['5'], ['6'], ['7'], ['8'], ['9'], ['0'],
    ['A'], ['B'], ['C'], ['D'], ['E'], ['T'],
    [' ', 'Space', 'wide'], ['Backspace', 'Backspace', 'wide'], ['Enter', 'ENTER', 'wide'],
    ['F4'], ['F10'],
  ];
  for (const [name, label, kind] of keypadKeys) {
    const button = document.createElement('button');
    button.textContent = label || name;
    button.dataset.key = name;
    if (kind) button.className = kind;
    button.addEventListener('click', () => sendKey(name, 0, 0, 0));
    keypad.append(button);
  }

  function showKeypad(shown) {
    keypad.hidden = !shown;
    document.body.classList.toggle('keypad-open', shown);
    byId('keypad-button').setAttribute('aria-pressed', String(shown));
  }
  showKeypad(window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0);
  byId('keypad-button').addEventListener('click', () => showKeypad(keypad.hidden));

  // --- Sound ------------------------------------------------------------------

  function showSound() {
    byId('sound-button').textContent = muted ? 'Sound: off' : 'Sound: on';
    byId('sound-button').setAttribute('aria-pressed', String(!muted));
  }
  showSound();
  byId('sound-button').addEventListener('click', () => {
    muted = !muted;
    store('sound', muted ? 'off' : 'on');
    showSound();
  });

  // --- The booklet ------------------------------------------------------------

  const sectionNames = ['I', 'II', 'III', 'IV', 'V', 'VI'];
  const bookletFrame = document.createElement('iframe');
  bookletFrame.title = 'Question booklet';
  let bookletLoaded = false;
  bookletFrame.addEventListener('load', () => {
    bookletLoaded = true;
    showSection();
  });

  // The booklet at the first page of the section last set up.
  function showSection() {
    if (!bookletLoaded || booklet.hidden || section < 1) return;
    const page = bookletFrame.contentDocument;
    const heading = [...page.querySelectorAll('h2')]
      .find((h) => h.textContent.trim() === 'SECTION ' + sectionNames[section - 1]);
    if (heading) (heading.closest('.page') || heading).scrollIntoView({ block: 'start' });
  }

  function showBooklet(shown) {
    booklet.hidden = !shown;
    byId('booklet-button').setAttribute('aria-pressed', String(shown));
    showSection();
  }
  byId('booklet-button').addEventListener('click', () => showBooklet(booklet.hidden));

  Module.verimontSectionSetUp = (number) => {
    section = number;
    underWay = true;
    showSection();
  };
  Module.verimontMainMenuShown = () => {
    underWay = false;
  };

  // Leaving while a section or practice is under way loses it: the browser
  // asks first.
  window.addEventListener('beforeunload', (event) => {
    if (running && underWay) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  // --- Print-outs -------------------------------------------------------------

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

  // The printed pages: each ends with a form feed in the print file; a
  // printed picture is a page naming its PNG file.
  let printedPages = [];
  let printedSizes = '';
  function readPrintedPages() {
    const files = printedFiles();
    const sizes = files.map((name) => name + ':' + fileState(name).size).join(' ');
    if (sizes === printedSizes) return printedPages;
    printedSizes = sizes;
    printedPages = [];
    for (const name of files.filter((file) => !/\.png$/i.test(file))) {
      const text = UTF8ArrayToString(FS.readFile(dataFolder + '/' + name), 0);
      const pages = text.split('\f');
      pages.pop();  // what follows the last form feed: no page yet
      for (const page of pages) {
        const picture = page.match(/^Screen picture: (\S+\.png)\r?\n?$/);
        printedPages.push(picture && files.includes(picture[1]) ? { picture: picture[1] } : { text: page });
      }
    }
    return printedPages;
  }

  function notePrinted() {
    if (!running) return;
    const before = printedPages.length;
    const count = readPrintedPages().length;
    if (count === before) return;
    printoutsButton.textContent = 'Print-outs (' + count + ')';
    say('Page ' + count + ' printed \u2014 Print-outs (' + count + ')');
  }

  printoutsButton.addEventListener('click', () => {
    const names = printedFiles();
    say(names.length === 0 ? 'Nothing printed yet' : 'Downloading ' + names.join(', '));
    for (const name of names) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(dataFolder + '/' + name)]));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
  });

  const printable = byId('printable');
  let pictureUrls = [];
  byId('printable-button').addEventListener('click', () => {
    const pages = byId('printable-pages');
    pages.replaceChildren();
    for (const url of pictureUrls) URL.revokeObjectURL(url);
    pictureUrls = [];
    const printed = filesAtStart.size > 0 ? readPrintedPages() : [];
    if (printed.length === 0) pages.textContent = 'Nothing printed yet.';
    printed.forEach((page, index) => {
      if (page.picture) {
        const image = document.createElement('img');
        const url = URL.createObjectURL(new Blob([FS.readFile(dataFolder + '/' + page.picture)],
                                                 { type: 'image/png' }));
        pictureUrls.push(url);
        image.src = url;
        image.alt = 'Printed page ' + (index + 1) + ', a picture of the screen';
        pages.append(image);
      } else {
        const text = document.createElement('pre');
        text.textContent = page.text;
        text.setAttribute('aria-label', 'Printed page ' + (index + 1));
        pages.append(text);
      }
    });
    printable.hidden = false;
    byId('print-button').focus();
  });
  byId('print-button').addEventListener('click', () => window.print());
  byId('printable-close').addEventListener('click', () => {
    printable.hidden = true;
    canvas.focus();
  });

  // --- Start and end ----------------------------------------------------------

  byId('start-again').addEventListener('click', () => location.reload());

  Module.onRuntimeInitialized = () => {
    if (addressProblem) return;
    running = true;
    filesAtStart = new Map(dataFiles().map((name) => [name, fileState(name)]));
    try {
      bookletFrame.srcdoc = UTF8ArrayToString(FS.readFile(dataFolder + '/booklet.html'), 0);
      booklet.append(bookletFrame);
      showBooklet(window.innerWidth >= 1100);
    } catch (error) {
      byId('booklet-button').disabled = true;
      byId('booklet-button').title = 'The question booklet is not in this page';
    }
    layout();
    canvas.focus();
  };
  Module.onExit = (status) => {
    notePrinted();
    Module.verimontExitStatus = status;
    fail('The program has ended.');
    byId('start-again').focus();
  };
  Module.onAbort = (what) => {
    if (running) fail('The program stopped: ' + what);
    else failedToLoad(null, String(what));
  };
  // Before the program runs, any error is a failure to load (the server set
  // opened from disk cannot fetch its data and its wasm, for one). A script
  // from another origin, as file pages are to each other, reports only
  // "Script error.".
  function failedToLoad(error, message) {
    if (running || !byId('ended').hidden) return;  // the first failure says it
    let what = (error && error.message) || message || String(error);
    if (what === 'Script error.') what = 'a file of the page could not be read';
    fail('The program could not be loaded: ' + what.replace(/\.$/, '') + '.' +
         (location.protocol === 'file:' && !byId('program') ? ' Opened from disk, only the ' +
           'single-file page (verimont.html) works; the server set needs a web server.' : ''));
  }
  window.addEventListener('error', (event) => failedToLoad(event.error, event.message));
  // exit() ends a resumed program by throwing its status into the page's
  // event loop; that is the end, not an error.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason instanceof ExitStatus) event.preventDefault();
    else failedToLoad(event.reason, '');
  });

  // The single file carries the program gzipped, as base64, in a script
  // element of its own (cmake/single_page.py): unpacked here with the
  // browser's DecompressionStream, then instantiated as the runtime would.
  const packedProgram = byId('program');
  if (packedProgram) {
    Module.instantiateWasm = (imports, receiveInstance) => {
      if (typeof DecompressionStream === 'undefined') {
        failedToLoad(null, 'this browser cannot unpack it (it has no DecompressionStream: ' +
                           'Chromium 80, Firefox 113, Safari 16.4 or later has)');
        return {};
      }
      const text = atob(packedProgram.textContent);
      const packed = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
      new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip')))
        .arrayBuffer()
        .then((binary) => WebAssembly.instantiate(binary, imports))
        .then((result) => receiveInstance(result.instance, result.module),
              (error) => failedToLoad(error, ''));
      return {};
    };
  }
})();
