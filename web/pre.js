// Runs inside the game's module before it starts: the player's saves live in the browser's
// IndexedDB, mounted at /data (the game's documents folder), read back before the game starts and
// written out after every store write.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // A browser always has a sound output (the page's audio context); naming SDL's driver tells
  // the game so, as it would a desktop with a sound server.
  ENV.SDL_AUDIODRIVER = 'emscripten';

  var folder = '/data';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  // One game per browser profile, as one per data folder on the desktop: each tab writes its
  // whole copy of the saves over IndexedDB's, so a second tab would undo the first one's. The
  // tab that starts holds the lock until it closes; a later one says why it waits, and starts
  // once the lock is free (at once after a reload, whose old page lets it go as it unloads).
  Module.addRunDependency('saves');
  function readSaves() {
    FS.syncfs(true, function (error) {
      if (error) console.error('saves: the saved games cannot be read (' + error + '), starting empty');
      Module.removeRunDependency('saves');
    });
  }
  function holdAndRead() {
    readSaves();
    return new Promise(function () {});
  }
  if (navigator.locks) {
    navigator.locks.request('tilwan-saves', { ifAvailable: true }, function (lock) {
      if (lock) return holdAndRead();
      console.warn('saves: the game is open in another tab; this one starts when that one closes');
      if (Module.onOtherTab) Module.onOtherTab(true);
      navigator.locks.request('tilwan-saves', function () {
        if (Module.onOtherTab) Module.onOtherTab(false);
        return holdAndRead();
      });
      return undefined;
    });
  } else {
    console.warn('saves: this browser cannot tell whether the game is open in another tab');
    readSaves();
  }

  // A store write ends by renaming its finished file over the old one (and a broken file is
  // renamed aside): each rename in the documents folder is sent on to IndexedDB at once. Writes
  // that come while one sync runs go in the next one.
  var syncing = false;
  var again = false;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error('saves: writing to IndexedDB failed (' + error + ')');
      if (again) {
        again = false;
        persist();
      } else if (Module.onSaved) {
        Module.onSaved();
      }
    });
  }
  var scratch = folder + '/.tmp/';
  function inDocuments(path) {
    return path.indexOf(folder + '/') === 0 && path.indexOf(scratch) !== 0;
  }
  // The game's rename and unlink calls reach the file system through these two.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (inDocuments(to)) persist();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (inDocuments(path)) persist();
  };
  Module.savesPending = function () {
    return syncing || again;
  };
});
