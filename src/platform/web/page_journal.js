// The page's journal: the program keeps its session journal in its state
// folder (in memory here); the page copies that folder's journals into the
// page's storage as they change and when the page goes, and puts them back
// before the program starts. A page opened over an unfinished session asks
// first: "Resume" starts the program with --resume, "Start again" without
// (the program then keeps the unfinished session as .old at its first key).
(function () {
  'use strict';

  if (typeof document === 'undefined' || typeof localStorage === 'undefined') return;
  if (location.hash.startsWith('#run=')) return;
  const folder = '/home/web_user/.local/state/verimont';
  const prefix = 'verimont.state.';
  const isJournal = (name) => /\.keys(\.old)?$/.test(name);
  const stored = () => Object.keys(localStorage).filter((key) => key.startsWith(prefix))
    .map((key) => key.slice(prefix.length)).filter(isJournal);
  const unfinished = (text) => text.includes('  # at ') && !/\n# finished\n$/.test(text);

  let synced = new Map();  // name: "size mtime" as last copied
  function sync() {
    let names = [];
    try {
      names = FS.readdir(folder).filter(isJournal);
    } catch (error) {
      return;  // no journal yet
    }
    for (const name of names) {
      const stat = FS.stat(folder + '/' + name);
      const mark = stat.size + ' ' + stat.mtime.getTime();
      if (synced.get(name) === mark) continue;
      try {
        localStorage.setItem(prefix + name, FS.readFile(folder + '/' + name, { encoding: 'utf8' }));
        synced.set(name, mark);
      } catch (error) {
        console.warn('verimont: the journal cannot be kept in the page\'s storage: ' + error);
      }
    }
    for (const name of stored()) {
      if (!names.includes(name)) localStorage.removeItem(prefix + name);
    }
  }

  const offered = stored().find((name) => name.endsWith('.keys') &&
                                          unfinished(localStorage.getItem(prefix + name)));
  Module.preRun = (Module.preRun || []).concat(() => {
    FS.mkdirTree(folder, 0o700);
    for (const name of stored()) {
      FS.writeFile(folder + '/' + name, localStorage.getItem(prefix + name), { mode: 0o600 });
    }
    setInterval(sync, 250);
    addEventListener('pagehide', sync);
    addEventListener('visibilitychange', sync);
    if (offered === undefined) return;
    addRunDependency('verimont-journal-choice');
    const started = (localStorage.getItem(prefix + offered).match(/\n# started (\S{16})/) || [])[1];
    const panel = document.createElement('div');
    panel.id = 'journal-offer';
    panel.style.cssText = 'position:fixed;left:0;right:0;top:40%;text-align:center;' +
                          'font:16px sans-serif;color:#ccc';
    panel.textContent = 'An unfinished session' +
                        (started ? ' from ' + started.replace('T', ' ') : '') + '. ';
    const choose = (resume) => {
      panel.remove();
      if (resume) Module.arguments.unshift('--resume');
      removeRunDependency('verimont-journal-choice');
      document.getElementById('screen').focus();
    };
    for (const [label, resume] of [['Resume', true], ['Start again', false]]) {
      const button = document.createElement('button');
      button.id = resume ? 'journal-resume' : 'journal-start-again';
      button.textContent = label;
      button.style.margin = '0 6px';
      button.addEventListener('click', () => choose(resume));
      panel.appendChild(button);
    }
    document.body.appendChild(panel);
  });
})();
