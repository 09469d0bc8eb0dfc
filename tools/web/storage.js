// The player's folder in the browser: the game's storage folder is mounted on
// IndexedDB, read back before the game starts and written back after every
// save (the game calls Module.persistStorage when a file is replaced).
(function () {
  var folder = '.xelo_isolated_storage';
  var writing = false;
  var again = false;

  function mountPoint() {
    var cwd = FS.cwd();
    return (cwd === '/' ? '' : cwd) + '/' + folder;
  }

  // One write at a time: a save during a write is written right after it.
  Module.persistStorage = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.warn('Torvel Glimo: the progress could not be kept in this browser (' + error + ')');
      }
      if (again) {
        again = false;
        Module.persistStorage();
      }
      if (Module.onStoragePersisted) {
        Module.onStoragePersisted(error);
      }
    });
  };

  // A store that cannot be read is dropped, and the game starts with a new
  // player, as it does with a damaged file.
  function dropStore(path, done) {
    var request;
    try {
      request = indexedDB.deleteDatabase(path);
    } catch (e) {
      done();
      return;
    }
    request.onsuccess = request.onerror = request.onblocked = function () { done(); };
  }

  function clearFolder(path) {
    FS.readdir(path).forEach(function (name) {
      if (name !== '.' && name !== '..') {
        var full = path + '/' + name;
        if (FS.isDir(FS.stat(full).mode)) {
          clearFolder(full);
          FS.rmdir(full);
        } else {
          FS.unlink(full);
        }
      }
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    var path = mountPoint();
    FS.mkdir(path);
    if (typeof indexedDB === 'undefined') {
      console.warn('Torvel Glimo: this browser keeps no progress (no IndexedDB)');
      return;
    }
    FS.mount(IDBFS, {}, path);
    addRunDependency('player-folder');
    FS.syncfs(true, function (error) {
      if (!error) {
        removeRunDependency('player-folder');
        return;
      }
      console.warn('Torvel Glimo: the kept progress is damaged and starts anew (' + error + ')');
      try { clearFolder(path); } catch (e) { /* a half-read folder is emptied as far as it goes */ }
      dropStore(path, function () { removeRunDependency('player-folder'); });
    });
  });
})();
