// Runs before the game's main: the player's data folder lives in the browser's IndexedDB, read in
// before main opens the preference store; the page passes the data folder and the window's size.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.dataDir = '/dorvel-data';
Module.arguments = ['--data-dir', Module.dataDir, '--size',
  Math.max(160, Math.round(window.innerWidth)) + 'x' + Math.max(120, Math.round(window.innerHeight))];
Module.preRun = (Module.preRun || []).concat([function () {
  FS.mkdir(Module.dataDir);
  FS.mount(IDBFS, {}, Module.dataDir);
  addRunDependency('dorvel-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('dorvel: the saved data could not be read from the browser (' + err + '); starting fresh');
    removeRunDependency('dorvel-data');
  });
}]);

// One write at a time; a write asked for meanwhile follows the current one.
(function () {
  var isSyncing = false, isPending = false;
  Module.storageWrites = 0;
  Module.syncStorage = function () {
    if (isSyncing) { isPending = true; return; }
    isSyncing = true;
    FS.syncfs(false, function (err) {
      isSyncing = false;
      if (err) console.error('dorvel: the saved data could not be written to the browser (' + err + ')');
      else Module.storageWrites++;
      if (isPending) { isPending = false; Module.syncStorage(); }
    });
  };
})();

Module.onGameStarted = function () {
  // Hiding the page stops the animation frames, so the frame that sees it (and pauses the level) runs
  // here; the store is written before the tab may go.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') { Module._dorvel_page_hidden(); Module.syncStorage(); }
  });
  window.addEventListener('pagehide', function () { Module.syncStorage(); });
  Module.isStarted = true;
};

// Browsers keep sound off until the page is touched, clicked or typed on: SDL's audio start-up calls
// this (a helper that newer Emscripten versions provide) to resume its context on the first one.
var autoResumeAudioContext = function (ctx) {
  var events = ['touchstart', 'touchend', 'mousedown', 'keydown'];
  var resume = function () {
    if (ctx.state === 'suspended') ctx.resume();
    if (ctx.state !== 'suspended') events.forEach(function (e) { document.removeEventListener(e, resume, true); });
  };
  events.forEach(function (e) { document.addEventListener(e, resume, true); });
  Module.audioContext = ctx;
};

// SDL's audio callback calls this helper, which this Emscripten version leaves out of the output.
var dynCall = function (sig, ptr, args) {
  return wasmTable.get(ptr).apply(null, args || []);
};
