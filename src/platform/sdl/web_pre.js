// The browser's side of the web build, run before the program starts.
//
// The data folder (save.dat, preferences, pending reminders) is /data, kept in the
// browser's persistent storage (IndexedDB through IDBFS). It is read from there before
// main() runs; after every write in it the changes go back to storage a moment later
// (debounced, asynchronous: the frame never waits), and at once when the page is hidden.
//
// Module.tilvoraStorage.idle() tells whether everything written has reached storage.
// Once the player has completed a level the game asks, once, to keep the storage
// (Module.tilvoraStorage.keep(): navigator.storage.persist(); Module.tilvoraStorage.persisted
// tells the answer).
//
// The boards come one package per language (Module.tilvoraBoardPackages: code -> file,
// written into the page by the build): the stored language's before main() runs, another
// one the moment the player picks it (the frames wait for it, a moment at most), and at a
// first start the browser's own language in the background.
// The insets of a notch or a home bar (the page is drawn under them) reach the game as
// --safe-area, in the canvas's pixels.
function tilvoraSafeArea() {
  if (typeof document === 'undefined' || !document.body) return [];
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(probe);
  var style = getComputedStyle(probe);
  var ratio = window.devicePixelRatio || 1;
  var px = function (v) { return Math.round((parseFloat(v) || 0) * ratio); };
  var insets = [px(style.paddingLeft), px(style.paddingTop), px(style.paddingRight), px(style.paddingBottom)];
  probe.remove();
  return insets.some(Boolean) ? ['--safe-area', insets.join(',')] : [];
}

Module['arguments'] = Module['arguments'] || ['--data-dir', '/data'].concat(tilvoraSafeArea());
Module['preRun'] = [].concat(Module['preRun'] || []);

(function () {
  var dataDir = '/data';
  var delayMs = 150;
  var timer = 0;
  var syncing = false;
  var again = false;
  var synced = 0;

  function under(path) {
    return typeof path === 'string' && (path === dataDir || path.indexOf(dataDir + '/') === 0);
  }

  function flush() {
    if (timer) {
      clearTimeout(timer);
      timer = 0;
    }
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('Tilvora: the data folder could not be stored: ' + err);
      else synced++;
      if (again) {
        again = false;
        flush();
      }
    });
  }

  function schedule() {
    if (!timer) timer = setTimeout(flush, delayMs);
  }

  // --- boards, one package per language ---
  var boards = {};  // code -> 'ready' or the promise of its package
  Module['tilvoraBoardsLoaded'] = [];

  function loadBoards(lang) {
    var packages = Module['tilvoraBoardPackages'] || {};
    var url = packages[lang];
    if (!url) return Promise.resolve(false);
    if (boards[lang] === 'ready') return Promise.resolve(true);
    if (boards[lang]) return boards[lang];
    boards[lang] = fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return response.json();
    }).then(function (files) {
      var dir = '/content/boards/' + lang;
      FS.mkdirTree(dir);
      Object.keys(files).forEach(function (name) {
        if (/^[A-Za-z0-9_]+$/.test(name)) FS.writeFile(dir + '/' + name, files[name]);
      });
      boards[lang] = 'ready';
      Module['tilvoraBoardsLoaded'].push(url);
      return true;
    }).catch(function (err) {
      delete boards[lang];
      console.error('Tilvora: the boards of "' + lang + '" could not be loaded: ' + err.message);
      return false;
    });
    return boards[lang];
  }

  function storedLanguage() {
    try {
      var text = FS.readFile(dataDir + '/preferences.txt', { encoding: 'utf8' });
      var found = /(?:^|\n)language=([a-z]+)/.exec(text);
      return found ? found[1] : null;
    } catch (e) {
      return null;
    }
  }

  // A language picked in the game: its boards before the next frame.
  function languageMayHaveChanged() {
    var lang = storedLanguage();
    if (!lang || boards[lang] === 'ready' || !(Module['tilvoraBoardPackages'] || {})[lang]) return;
    var paused = typeof Browser !== 'undefined' && Browser.mainLoop && Browser.mainLoop.func;
    if (paused) Browser.mainLoop.pause();
    loadBoards(lang).then(function () {
      if (paused) Browser.mainLoop.resume();
    });
  }

  Module['tilvoraPrefetchBoards'] = function () {
    if (storedLanguage()) return;
    var codes = Object.keys(Module['tilvoraBoardPackages'] || {});
    var wanted = (navigator.languages || [navigator.language || 'en']).map(function (l) {
      return String(l).slice(0, 2).toLowerCase();
    }).filter(function (l) { return codes.indexOf(l) >= 0; })[0] || 'en';
    loadBoards(wanted);
  };

  // --- keeping the storage ---
  var persistAsked = false;
  function keepStorage() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    var answer = function (granted) { Module['tilvoraStorage'].persisted = !!granted; };
    var ask = function (already) { return already ? true : navigator.storage.persist(); };
    (navigator.storage.persisted ? navigator.storage.persisted().then(ask) : navigator.storage.persist())
      .then(answer, function () { answer(false); });
  }

  function written(path) {
    if (path === dataDir + '/preferences.txt') languageMayHaveChanged();
  }

  // Every way a file in the data folder changes passes through one of these.
  function watchWrites() {
    function wrap(name, changedPath) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        var path = changedPath.apply(null, arguments);
        if (under(path)) {
          schedule();
          written(name === 'rename' ? arguments[1] : path);
        }
        return result;
      };
    }
    // A stream opened for writing (O_WRONLY or O_RDWR) that closes.
    wrap('close', function (stream) { return stream && (stream.flags & 3) ? stream.path : null; });
    wrap('rename', function (from, to) { return under(from) ? from : to; });
    wrap('unlink', function (path) { return path; });
    wrap('rmdir', function (path) { return path; });
    wrap('mkdir', function (path) { return path; });
  }

  Module['tilvoraStorage'] = {
    persisted: null,
    keep: keepStorage,
    idle: function () { return !timer && !syncing && !again; },
    flush: flush,
    syncs: function () { return synced; },
  };

  Module['preRun'].push(function () {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency('tilvora-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('Tilvora: the stored data folder could not be read: ' + err);
      watchWrites();
      var lang = storedLanguage();
      if (lang) {
        addRunDependency('tilvora-boards');
        loadBoards(lang).then(function () { removeRunDependency('tilvora-boards'); });
      }
      removeRunDependency('tilvora-data');
    });
  });

  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && !Module['tilvoraStorage'].idle()) flush();
    });
    window.addEventListener('pagehide', function () {
      if (!Module['tilvoraStorage'].idle()) flush();
    });
    // Browsers start sound only inside a user gesture, and a touchstart is none: SDL's
    // own resume listens once for it, so resume on the gestures that count as well.
    var resumeAudio = function () {
      var sdl = Module['SDL2'];
      var ctx = sdl && sdl.audioContext;
      if (ctx && ctx.state === 'suspended') ctx.resume();
    };
    ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function (type) {
      document.addEventListener(type, resumeAudio, { capture: true, passive: true });
    });
  }
})();
