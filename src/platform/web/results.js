// The page's side of what is kept between visits and of the timing: run
// before the program starts, after page.js.
//
// Results: each timed test's results document, which the program writes
// into the folder /results (--results), is kept in the page's storage; at
// the start the stored documents are put back into that folder, so that the
// History panel shows the program's own table (--history) and exports its
// CSV, with a plot of the three scaled scores over the attempts.
// Timing and cues: the extended-time factor and the visible cues are chosen
// in the page and take effect when the program starts (--time-factor,
// --visual-bell); a tone is shown by a frame around the picture, always
// where no sound can be heard; the program's moments show in the bar.
(function () {
  'use strict';

  if (typeof document === 'undefined' || location.hash.startsWith('#run=')) return;

  const folder = '/results';  // as web_history.cpp names it
  const resultsKey = 'verimont-results';    // file name -> document text
  const settingsKey = 'verimont-settings';  // { timeFactor, visualBell }
  const factors = [1, 1.25, 1.5, 2];

  function read(key) {
    try {
      const value = JSON.parse(localStorage.getItem(key));
      return value !== null && typeof value === 'object' ? value : {};
    } catch (error) {
      return {};
    }
  }
  function write(key, value) {
    try {
      localStorage.setItem(key, JSON.stringify(value));
      return true;
    } catch (error) {
      return false;  // storage full or refused: kept for this visit only
    }
  }

  const settings = read(settingsKey);
  const timeFactor = factors.includes(settings.timeFactor) ? settings.timeFactor : 1;
  const visualBell = settings.visualBell === true;
  const options = ['--results=' + folder];
  if (timeFactor !== 1) options.push('--time-factor=' + timeFactor);
  if (visualBell) options.push('--visual-bell');
  Module.arguments = options.concat(Module.arguments);

  // The stored documents into the folder before the program starts; the
  // folder's new documents into the storage while it runs and when it ends.
  Module.preRun = (Module.preRun || []).concat(() => {
    FS.mkdir(folder);
    const kept = read(resultsKey);
    for (const name of Object.keys(kept)) {
      if (/^[\w.-]+\.json$/.test(name) && typeof kept[name] === 'string') {
        FS.writeFile(folder + '/' + name, kept[name]);
      }
    }
  });
  function keepNew() {
    let names = [];
    try {
      names = FS.readdir(folder).filter((name) => name.endsWith('.json'));
    } catch (error) {
      return;
    }
    const kept = read(resultsKey);
    const fresh = names.filter((name) => !(name in kept));
    if (fresh.length === 0) return;
    for (const name of fresh) kept[name] = FS.readFile(folder + '/' + name, { encoding: 'utf8' });
    if (!write(resultsKey, kept)) showNote('the results cannot be kept in this browser');
  }
  const keeping = setInterval(keepNew, 1000);
  const ended = Module.onExit;
  Module.onExit = (status) => {
    keepNew();
    clearInterval(keeping);
    if (ended) ended(status);
  };

  const canvas = document.getElementById('screen');
  const panel = document.getElementById('panel');
  const moment = document.getElementById('moment');
  function showNote(text) {
    document.getElementById('note').textContent = text;
  }

  Module.verimontShowMoment = (text) => {
    moment.textContent = text;
    document.title = 'verimont \u2014 KW52' + (text ? ' \u2014 ' + text : '');
  };

  // The cue of a tone: a thin frame around the picture (outside it) for the
  // tone's length, tones one after another.
  let cueUntil = 0;
  let cueTimer = 0;
  Module.verimontCues = 0;
  const sound = Module.verimontTone;
  Module.verimontTone = (frequency, seconds) => {
    if ((visualBell || !Module.verimontSoundOn()) && seconds > 0) {
      const now = performance.now();
      cueUntil = Math.max(cueUntil, now) + seconds * 1000;
      canvas.style.outline = '6px solid #ffff55';
      ++Module.verimontCues;
      clearTimeout(cueTimer);
      cueTimer = setTimeout(() => {
        canvas.style.outline = '';
        cueUntil = 0;
      }, cueUntil - now);
    }
    sound(frequency, seconds);
  };

  // The History panel: the program's table, the plot and Export CSV.
  function history(csv) {
    keepNew();
    return UTF8ToString(Module._verimont_history(csv ? 1 : 0));
  }

  function attempts() {
    return Object.values(read(resultsKey))
      .map((text) => {
        try {
          return JSON.parse(text);
        } catch (error) {
          return null;
        }
      })
      .filter((doc) => doc !== null && doc.schema === 'verimont-results' && Array.isArray(doc.areas))
      .sort((a, b) => (a.taken < b.taken ? -1 : a.taken > b.taken ? 1 : 0));
  }

  const svg = 'http://www.w3.org/2000/svg';
  function element(name, attributes, text) {
    const node = document.createElementNS(svg, name);
    for (const key of Object.keys(attributes)) node.setAttribute(key, attributes[key]);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The three scaled scores over the attempts, 200 to 800.
  function plot(docs) {
    const width = 520, height = 220, left = 40, right = 110, top = 10, bottom = 30;
    const chart = element('svg', { width, height, role: 'img',
                                   'aria-label': 'Scaled scores over the attempts' });
    const x = (index) => left + (docs.length < 2 ? 0 : index * (width - left - right) / (docs.length - 1));
    const y = (score) => top + (800 - score) * (height - top - bottom) / 600;
    for (let score = 200; score <= 800; score += 100) {
      chart.append(element('line', { x1: left, x2: width - right, y1: y(score), y2: y(score),
                                     stroke: '#333' }));
      chart.append(element('text', { x: 4, y: y(score) + 4, fill: '#888', 'font-size': 11 },
                           String(score)));
    }
    const colours = ['#55ffff', '#ff55ff', '#ffff55'];
    ['Verbal', 'Quantitative', 'Analytical'].forEach((area, index) => {
      const points = [];
      docs.forEach((doc, at) => {
        const score = parseInt(doc.areas[index].scaled_score, 10);
        if (Number.isFinite(score)) points.push({ x: x(at), y: y(Math.min(800, Math.max(200, score))) });
      });
      chart.append(element('polyline', { points: points.map((p) => p.x + ',' + p.y).join(' '),
                                         fill: 'none', stroke: colours[index], 'stroke-width': 2 }));
      for (const point of points) {
        chart.append(element('circle', { cx: point.x, cy: point.y, r: 3, fill: colours[index] }));
      }
      chart.append(element('text', { x: width - right + 10, y: top + 14 + 16 * index,
                                     fill: colours[index], 'font-size': 12 }, area));
    });
    docs.forEach((doc, at) => chart.append(
      element('text', { x: x(at) - 3, y: height - 10, fill: '#888', 'font-size': 11 }, String(at + 1))));
    return chart;
  }

  function button(text, action) {
    const node = document.createElement('button');
    node.textContent = text;
    node.addEventListener('click', action);
    return node;
  }

  function close() {
    panel.hidden = true;
    panel.replaceChildren();
    canvas.focus();
  }

  function showHistory() {
    const docs = attempts();
    const table = document.createElement('pre');
    table.id = 'history-table';
    table.textContent = docs.length === 0 ? 'No timed test kept in this browser yet.' : history(false);
    const exportCsv = button('Export CSV', () => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([history(true)], { type: 'text/csv' }));
      link.download = 'verimont-history.csv';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
    panel.replaceChildren(table);
    if (docs.length > 0) panel.append(plot(docs), document.createElement('br'), exportCsv, ' ');
    panel.append(button('Close', close));
    panel.hidden = false;
  }

  function showTiming() {
    const select = document.createElement('select');
    for (const factor of factors) {
      const option = document.createElement('option');
      option.value = String(factor);
      option.textContent = factor === 1 ? 'standard time' : factor + ' times the time';
      option.selected = factor === timeFactor;
      select.append(option);
    }
    const cues = document.createElement('input');
    cues.type = 'checkbox';
    cues.checked = visualBell;
    const label = document.createElement('label');
    label.append(cues, ' show every tone as a frame around the picture');
    const text = document.createElement('p');
    text.textContent = 'Timed sections: ';
    text.append(select);
    const apply = button('Start again with these', () => {
      write(settingsKey, { timeFactor: Number(select.value), visualBell: cues.checked });
      location.reload();
    });
    const now = document.createElement('p');
    now.textContent = 'Now: ' + (timeFactor === 1 ? 'standard time' : timeFactor + ' times the time') +
                      (visualBell ? ', every tone shown' : ', tones shown where there is no sound') +
                      '. A change starts the program again.';
    panel.replaceChildren(now, text, label, document.createElement('br'), apply, ' ',
                          button('Close', close));
    panel.hidden = false;
  }

  document.getElementById('history').addEventListener('click', showHistory);
  document.getElementById('timing').addEventListener('click', showTiming);
})();
