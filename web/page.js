// Starts the game in its page: the game's arguments from the page's settings and the window,
// the loading screen while the data downloads, the clue pictures after the first frame, and
// the sound started by the player's first tap (browsers refuse it before).
(function () {
  'use strict';
  var settings = JSON.parse(document.getElementById('tilwan-settings').textContent || '{}');
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var label = document.getElementById('loading-text');

  function absolute(address) {
    return address ? new URL(address, location.href).href : '';
  }

  var args = ['--data-dir', '/data', '--window', window.innerWidth + 'x' + window.innerHeight];
  if (settings.device) args.push('--device', settings.device);
  if (settings.configUrl) args.push('--config-url', absolute(settings.configUrl));
  if (settings.clockUrl) args.push('--clock-url', absolute(settings.clockUrl));

  // What the page knows of the running game, for people and for the browser test.
  var state = {
    settings: settings,
    firstFrameAt: null,   // performance.now() when the first frame was drawn
    picturesAt: null,     // and when the clue pictures were in
    otherTab: false,      // waiting for the game to close in another tab
    frames: [],           // milliseconds of work of each frame
    dump: function () { return JSON.parse(Module.UTF8ToString(Module._tilwan_dump())); },
    view: function () { return JSON.parse(Module.UTF8ToString(Module._tilwan_view())); },
    savesPending: function () { return Module.savesPending ? Module.savesPending() : false; }
  };
  window.tilwan = state;

  function show(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    label.textContent = text || ('جارٍ التحميل… ' + percent + '٪');
  }

  function addScript(source) {
    var script = document.createElement('script');
    script.src = source;
    script.async = false;  // in the order added
    document.body.appendChild(script);
  }

  function stopWith(text) {
    loading.style.display = '';
    loading.className = 'failed';
    label.textContent = text;
  }

  var picturesAsked = false;
  function loadPictures() {
    picturesAsked = true;
    addScript('pictures.js');
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    // The data packages report "... (done/total)" while they download.
    setStatus: function (status) {
      if (state.firstFrameAt !== null) return;
      var counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (counts) show(Number(counts[1]) / Number(counts[2]));
      else if (!status) show(1, 'لحظة…');
    },
    monitorRunDependencies: function (left) {
      if (picturesAsked && left === 0 && state.picturesAt === null) {
        state.picturesAt = performance.now();
        Module._tilwan_pictures_arrived();
      }
    },
    onFrame: function (milliseconds) {
      state.frames.push(milliseconds);
      if (state.firstFrameAt !== null) return;
      state.firstFrameAt = performance.now();
      loading.style.display = 'none';
      loadPictures();
    },
    onAbort: function () {
      stopWith('تعذّر تشغيل اللعبة في هذا المتصفح.');
    },
    // `waiting`: the game is open in another tab, and this one waits for it to close.
    onOtherTab: function (waiting) {
      state.otherTab = waiting;
      if (waiting) stopWith('اللعبة مفتوحة في نافذة أخرى. أغلقها لتبدأ هنا.');
      else {
        loading.className = '';
        show(1, 'لحظة…');
      }
    }
  };

  // SDL opens its sound output at start, which the browser keeps suspended until the player
  // does something on the page.
  function resumeSound() {
    var sdl = window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });

  show(0);
  addScript('game-data.js');
  addScript('tilwan.js');
})();
