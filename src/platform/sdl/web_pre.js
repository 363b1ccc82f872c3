// The browser's side of the web build, run before the program starts.
//
// The data folder (save.dat, preferences, pending reminders) is /data, kept in the
// browser's persistent storage (IndexedDB through IDBFS). It is read from there before
// main() runs; after every write in it the changes go back to storage a moment later
// (debounced, asynchronous: the frame never waits), and at once when the page is hidden.
//
// Module.tilvoraStorage.idle() tells whether everything written has reached storage.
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

  // Every way a file in the data folder changes passes through one of these.
  function watchWrites() {
    function wrap(name, changedPath) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        if (under(changedPath.apply(null, arguments))) schedule();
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
