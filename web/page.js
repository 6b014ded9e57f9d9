// The page around the game: the download's progress, the play button that starts the game (and its sound)
// from the first touch, no scrolling, zooming or long-press menu, and the offline cache.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var play = document.getElementById('play');
  var ready = false, touched = false, started = false;

  // The game's own arguments from the address: ?stats prints the frame figures when the page asks for them,
  // ?verbose the info lines of the log too.
  var args = [];
  var query = new URLSearchParams(location.search);
  if (query.has('stats')) args.push('--stats');
  if (query.has('verbose')) args.push('--verbose');

  function start() {
    if (started || !ready || !touched) return;
    started = true;
    loading.style.display = 'none';
    canvas.focus();
    window.Module.callMain(args);
  }

  function firstTouch(event) {
    if (event) event.preventDefault();
    touched = true;
    start();
  }

  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'].forEach(function(type) {
    document.addEventListener(type, function(event) { event.preventDefault(); }, {passive: false});
  });
  document.addEventListener('touchmove', function(event) { event.preventDefault(); }, {passive: false});

  window.Module = {
    canvas: canvas,
    noInitialRun: true,
    print: function(text) { console.log(text); },
    printErr: function(text) {
      // The game's log lines start with their level ("[info] ", "[warning] ", "[error] ").
      if (/^\[info\]/.test(text)) console.log(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.error(text);
    },
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    },
    onRuntimeInitialized: function() {
      ready = true;
      fill.style.width = '100%';
      // Browsers let sound start only from a touch: the game waits for one on the play button.
      if (!touched) {
        document.getElementById('bar').style.display = 'none';
        play.style.display = 'block';
      }
      start();
    }
  };
  play.addEventListener('click', firstTouch);
  play.addEventListener('touchend', firstTouch, {passive: false});

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('Offline play is not available: ' + error);
      });
    });
  }
})();
