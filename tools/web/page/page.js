// Starts Torvel Glimo in this page: checks what the browser offers, shows the
// download, fits the canvas to the window, keeps the keys for the game and
// lets the sound start with the player's first click or key.
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var loading = document.getElementById('loading');
  var statusLine = document.getElementById('status');
  var fill = document.getElementById('fill');
  var problem = document.getElementById('problem');
  var fullscreenButton = document.getElementById('fullscreen');
  var started = false;

  function showProblem(text) {
    loading.hidden = true;
    problem.hidden = false;
    problem.textContent = text;
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext &&
                (probe.getContext('webgl2') || probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // ---- The canvas: the game's aspect, as large as the window allows.
  function fitCanvas() {
    var gameWidth = canvas.width || 800;
    var gameHeight = canvas.height || 480;
    var scale = Math.min(stage.clientWidth / gameWidth, stage.clientHeight / gameHeight);
    canvas.style.width = Math.floor(gameWidth * scale) + 'px';
    canvas.style.height = Math.floor(gameHeight * scale) + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function () {});
    }
    canvas.focus();
  }
  fullscreenButton.addEventListener('click', toggleFullscreen);

  // ---- Keys: while the game runs, the keys that would scroll the page, go
  // back in the history or open the browser's own full screen stay with it.
  var heldBack = {
    ArrowUp: 1, ArrowDown: 1, ArrowLeft: 1, ArrowRight: 1, Space: 1, PageUp: 1, PageDown: 1,
    Home: 1, End: 1, Backspace: 1, Tab: 1, F1: 1, F3: 1, F11: 1, ControlLeft: 1, ControlRight: 1
  };
  function holdBack(event) {
    if (!started) {
      return;
    }
    if (event.type === 'keydown' && event.code === 'F11') {
      // The page's full screen, so that the window fit stays in charge.
      toggleFullscreen();
      event.stopImmediatePropagation();
    }
    if (heldBack[event.code] || (event.altKey && (event.code === 'ArrowLeft' || event.code === 'ArrowRight'))) {
      event.preventDefault();
    }
  }
  window.addEventListener('keydown', holdBack, true);
  window.addEventListener('keyup', holdBack, true);

  // ---- Sound: browsers keep audio stopped until the player acts. The first
  // click or key wakes it, and the input that woke it reaches the game only
  // once the sound really plays, so the sound that input makes is heard.
  var gateOpen = false;
  var held = [];
  var gateTypes = ['keydown', 'keyup', 'mousedown', 'mouseup', 'pointerdown', 'pointerup',
                   'touchstart', 'touchend', 'click'];

  function audioContext() {
    var sdl = window.Module && Module.SDL3;
    return sdl && sdl.audioContext;
  }

  function soundFlows() {
    var sdl = Module.SDL3;
    return !(sdl && sdl.audio_playback && sdl.audio_playback.silenceTimer !== undefined);
  }

  function openGate() {
    if (gateOpen) {
      return;
    }
    gateOpen = true;
    gateTypes.forEach(function (type) { window.removeEventListener(type, gate, true); });
    var replay = held;
    held = [];
    // With the spacing they had: the game reads the buttons once a frame, and
    // a press and its release given together would go unseen.
    var first = replay.length ? replay[0].event.timeStamp : 0;
    replay.forEach(function (item) {
      setTimeout(function () {
        item.target.dispatchEvent(new item.event.constructor(item.event.type, item.event));
      }, item.event.timeStamp - first);
    });
  }

  function waitForSound(deadline) {
    if (soundFlows() || performance.now() > deadline) {
      openGate();
    } else {
      setTimeout(function () { waitForSound(deadline); }, 5);
    }
  }

  function gate(event) {
    if (gateOpen || event.code === 'F11') {
      return;
    }
    var context = audioContext();
    // Once an input is held, all that follow it are, so that they reach the
    // game in their order.
    if (held.length === 0 && (!started || !context || context.state !== 'suspended')) {
      if (started && context) {
        openGate();
      }
      return;
    }
    if (event.target === fullscreenButton) {
      context.resume();
      return;
    }
    // Held from the game only: the browser's own handling (the mouse events
    // that follow a pointer press) goes on.
    event.stopImmediatePropagation();
    held.push({ event: event, target: event.target });
    if (held.length === 1) {
      // However the browser answers, or if it never does, the input goes on
      // to the game within a second.
      var deadline = performance.now() + 1000;
      setTimeout(openGate, 1000);
      context.resume().then(function () { waitForSound(deadline); }, openGate);
    }
  }
  gateTypes.forEach(function (type) { window.addEventListener(type, gate, true); });

  // ---- Loading.
  function progress(text) {
    var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts && Number(parts[2]) > 0) {
      fill.style.width = Math.min(100, 100 * Number(parts[1]) / Number(parts[2])) + '%';
      statusLine.textContent = 'Loading Torvel Glimo… ' +
        Math.round(Number(parts[1]) / 1048576 * 10) / 10 + ' of ' +
        Math.round(Number(parts[2]) / 1048576 * 10) / 10 + ' MB';
    } else if (text) {
      statusLine.textContent = text;
    }
  }

  function load(sources, index) {
    if (index >= sources.length) {
      return;
    }
    var script = document.createElement('script');
    script.src = sources[index];
    script.onload = function () { load(sources, index + 1); };
    script.onerror = function () {
      showProblem('Part of the game (' + sources[index] + ') could not be loaded. Reload the page to try again.');
    };
    document.body.appendChild(script);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('This browser cannot run Torvel Glimo: it has no WebAssembly. ' +
                'A current Firefox, Chromium, Chrome, Edge or Safari can.');
    return;
  }
  if (!hasWebGL()) {
    showProblem('This browser cannot draw Torvel Glimo: WebGL is switched off or missing. ' +
                'Switch on hardware acceleration or WebGL in the browser settings, or try another browser.');
    return;
  }

  window.Module = {
    canvas: canvas,
    setStatus: progress,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    postRun: [function () {
      started = true;
      loading.hidden = true;
      fitCanvas();
      canvas.focus();
      // The later worlds' backgrounds come while the first ones are played.
      load(['TorvelGlimo.later.data.js'], 0);
    }],
    onAbort: function (what) {
      showProblem('Torvel Glimo stopped with an error (' + what + '). Reload the page to start again.');
    },
    onGameFailed: function (what) {
      started = false;
      showProblem('Torvel Glimo stopped with an error: ' + what + '. Reload the page to start again.');
    },
    onGameEnded: function () {
      started = false;
      showProblem('Torvel Glimo has ended. Reload the page to play again.');
    }
  };
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', function () {
    fitCanvas();
    canvas.focus();
  });
  canvas.focus();
  load(['TorvelGlimo.data.js', 'TorvelGlimo.js'], 0);
})();
