// Runs inside the program's module before main: the saved state's folder and the sound's start.

// The game's data folder lives in the browser's IndexedDB. It is read back before main starts, and written
// out after every file the game finishes writing, renames or removes there (one write at a time; changes
// that come during a write go out in the next one), and when the page is hidden or left.
var MOONCAP_DATA_DIR = '/data';
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  if (typeof ENVIRONMENT_IS_PTHREAD !== 'undefined' && ENVIRONMENT_IS_PTHREAD) return;
  FS.mkdir(MOONCAP_DATA_DIR);
  FS.mount(IDBFS, {}, MOONCAP_DATA_DIR);
  ENV['MOONCAP_DATA_DIR'] = MOONCAP_DATA_DIR;
  addRunDependency('mooncap-saves');
  FS.syncfs(true, function(error) {
    if (error) err('The saved games could not be read from the browser: ' + error);
    watchDataFolder();
    removeRunDependency('mooncap-saves');
  });
});

var mooncapSync = {running: false, again: false, done: 0};
function mooncapSyncSaves() {
  if (mooncapSync.running) {
    mooncapSync.again = true;
    return;
  }
  mooncapSync.running = true;
  FS.syncfs(false, function(error) {
    mooncapSync.running = false;
    if (error) err('The game could not be saved in the browser: ' + error);
    else mooncapSync.done++;
    if (mooncapSync.again) {
      mooncapSync.again = false;
      mooncapSyncSaves();
    }
  });
}
Module['mooncapSync'] = mooncapSync;

function watchDataFolder() {
  var inData = function(path) {
    return typeof path === 'string' && (path === MOONCAP_DATA_DIR || path.indexOf(MOONCAP_DATA_DIR + '/') === 0);
  };
  var soon = false;
  var changed = function() {
    if (soon) return;
    soon = true;
    setTimeout(function() {
      soon = false;
      mooncapSyncSaves();
    }, 0);
  };
  var close = FS.close;
  FS.close = function(stream) {
    var written = stream && (stream.flags & 3) !== 0 && inData(stream.path);
    var result = close.apply(this, arguments);
    if (written) changed();
    return result;
  };
  ['rename', 'unlink', 'rmdir', 'mkdir'].forEach(function(name) {
    var original = FS[name];
    FS[name] = function(path, other) {
      var result = original.apply(this, arguments);
      if (inData(path) || inData(other)) changed();
      return result;
    };
  });
  var flush = function() {
    mooncapSyncSaves();
  };
  document.addEventListener('visibilitychange', function() {
    if (document.hidden) flush();
  });
  window.addEventListener('pagehide', flush);
}

// Browsers start sound only after a touch or a key: every sound context the program makes is kept, and
// resumed on the page's first touch (the page starts the game from that touch, so this is at once).
if (typeof window !== 'undefined' && window.AudioContext) {
  var MooncapNativeAudioContext = window.AudioContext;
  var mooncapContexts = [];
  window.AudioContext = function(options) {
    var context = new MooncapNativeAudioContext(options);
    mooncapContexts.push(context);
    return context;
  };
  window.AudioContext.prototype = MooncapNativeAudioContext.prototype;
  window.webkitAudioContext = window.AudioContext;
  Module['mooncapAudioContexts'] = mooncapContexts;
  var resumeSound = function() {
    mooncapContexts.forEach(function(context) {
      if (context.state === 'suspended') context.resume();
    });
  };
  ['touchend', 'pointerup', 'keydown'].forEach(function(type) {
    document.addEventListener(type, resumeSound, true);
  });
}

// Counts the blocks of sound the page actually played (any sample not silent), for the browser test and for
// anyone checking by hand that sound stands still while the page is hidden: Module.mooncapAudibleBlocks.
Module['mooncapAudibleBlocks'] = 0;
if (typeof window !== 'undefined' && window.AudioContext && window.AudioContext.prototype.createScriptProcessor) {
  var mooncapCreateProcessor = window.AudioContext.prototype.createScriptProcessor;
  window.AudioContext.prototype.createScriptProcessor = function() {
    var node = mooncapCreateProcessor.apply(this, arguments);
    var handler = null, wrapped = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get: function() { return handler; },
      set: function(h) {
        if (wrapped) node.removeEventListener('audioprocess', wrapped);
        handler = h;
        wrapped = h && function(event) {
          h.call(node, event);
          var samples = event.outputBuffer.getChannelData(0);
          for (var i = 0; i < samples.length; i += 16) {
            if (Math.abs(samples[i]) > 1e-4) {
              Module['mooncapAudibleBlocks']++;
              break;
            }
          }
        };
        if (wrapped) node.addEventListener('audioprocess', wrapped);
      }
    });
    return node;
  };
}
