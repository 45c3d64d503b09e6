// The page's toolkit for moonshade in the browser: the windows as panels
// with a title bar and a canvas, the controls on them, the classroom view,
// the message dialog, and the queue that hands the user's input to the
// program one event at a time. The numbers and names it shares with the
// program come from page_names.js (MoonshadeNames), made with the program's
// header from one table.
'use strict';

(function () {
  var KIND = MoonshadeNames.kind;
  var INPUT = MoonshadeNames.input;
  // The parts of a setting or a choice, as the program numbers them.
  var PART = MoonshadeNames.part;
  // What the page does with some of the elements, by their DOM ids.
  var ROLES = MoonshadeNames.roles;
  var NO_ROLES = Object.freeze({});
  // How long a read-out stays unchanged before screen readers hear it.
  var SETTLED_MS = 600;
  var FONT = '"Moonshade Sans", "DejaVu Sans", sans-serif';
  // How far beyond a scroll bar's drawn thumb and arrows a finger still
  // takes them, in CSS pixels.
  var BAR_REACH = 8;

  function el(tag, className, parent) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  }

  function pageLanguage() {
    var asked = new URLSearchParams(window.location.search).get('lang');
    if (asked && /^[A-Za-z]{2,3}([-_][A-Za-z0-9]+)*$/.test(asked)) return asked;
    return navigator.language || 'en';
  }

  // Opened from a folder, the page cannot load its WebAssembly (browsers
  // refuse it to file://), so the program never starts: the page says why,
  // and points to the page of one file built beside it, which holds
  // everything. The program's own texts are not loaded, hence these.
  var FROM_A_FOLDER = {
    en: { title: 'Moonshade cannot start from a folder',
          text: 'The browser does not load the program of this page when the page is opened ' +
            'as a file (file://). The whole program in one file runs from a folder or a USB ' +
            'stick:',
          link: 'Open Moonshade in one file' },
    el: { title: 'Το Moonshade δεν ξεκινά από φάκελο',
          text: 'Ο φυλλομετρητής δεν φορτώνει το πρόγραμμα αυτής της σελίδας όταν η σελίδα ' +
            'ανοίγει ως αρχείο (file://). Ολόκληρο το πρόγραμμα σε ένα αρχείο τρέχει από ' +
            'φάκελο ή από στικάκι USB:',
          link: 'Άνοιγμα του Moonshade σε ένα αρχείο' },
  };
  var SINGLE_FILE_PAGE = 'moonshade-single.html';

  // Whether the program comes in files of its own that a page opened from a
  // folder cannot load (the page of one file has it inside).
  function needsAServer() {
    return window.location.protocol === 'file:' &&
      document.querySelector('script[src="moonshade.js"]') !== null;
  }

  function explainFromAFolder() {
    var language = pageLanguage();
    var words = /^el([-_]|$)/i.test(language) ? FROM_A_FOLDER.el : FROM_A_FOLDER.en;
    document.documentElement.lang = words === FROM_A_FOLDER.el ? 'el' : 'en';
    document.title = words.title;
    var box = el('section', 'ms-closed ms-from-folder', document.body);
    box.id = 'ms-from-folder';
    box.setAttribute('aria-labelledby', 'ms-from-folder-title');
    var inner = el('div', '', box);
    var title = el('h1', '', inner);
    title.id = 'ms-from-folder-title';
    title.textContent = words.title;
    el('p', '', inner).textContent = words.text;
    var link = el('a', '', el('p', '', inner));
    var search = new URLSearchParams(window.location.search).get('lang');
    link.href = SINGLE_FILE_PAGE + (search ? '?lang=' + encodeURIComponent(search) : '');
    link.textContent = words.link + ' (' + SINGLE_FILE_PAGE + ')';
    link.focus();
  }

  function MoonshadeUI(screen) {
    this.screen = screen;
    this.elements = [];
    this.queue = [];
    this.running = false;
    this.program = 0;
    this.module = null;
    this.dialogOpen = false;
    this.nextZ = 10;
    this.language = pageLanguage();
    document.documentElement.lang = this.language;
    // The number formats the windows use, made now: the first one the
    // browser makes loads its locale data, which would delay START's picture.
    this.numbers = {};
    for (var d = 0; d <= 2; ++d) this.formatNumber(0, d);
    this.textCanvas = document.createElement('canvas');
    this.textContext = this.textCanvas.getContext('2d', { willReadFrequently: true });
    this.textFont = null;
    // The name of a window's close button, in the page's language once the
    // program has given it (closeLabelIs).
    this.closeLabel = 'Close';
    // The page's title, in the page's language once the program has given
    // it (pageTexts); the classroom view's title stands while it is open.
    this.pageTitle = document.title;
    this.classroom = null;
    // The elements a key presses while the classroom view is open, by the
    // key's letter (their role's `key`).
    this.keys = {};
    this.makeDialog();
    var self = this;
    window.addEventListener('resize', function () { self.resized(); });
    // The classroom view's inside changes size with the window, and when its
    // scroll bars come or go: the program arranges it again.
    this.sizes = new ResizeObserver(function () { self.resized(); });
    document.addEventListener('keydown', function (ev) { self.classroomKey(ev); });
  }

  // ------------------------------------------------------------ the queue

  // The program sees one input at a time, in order; nothing reaches it while
  // a message box is open, since the handler that opened it is still running.
  // A classroom control's changes that come faster than pictures do not pile
  // up: one still waiting takes the newer value in its place, and after each
  // such change the program waits for the next frame, so that at most the
  // latest value of each control is drawn per frame. Every other input, the
  // windows' scroll bars' above all, reaches the program as it came. Resizes
  // are merged as well (the program asks the page for its size), and so are
  // the idle steps that ready the classroom view.
  MoonshadeUI.prototype.send = function (id, what, value) {
    if (id === 'resize' || id === 'prepare') {
      if (this.queue.some(function (q) { return q[0] === id; })) return;
    } else if (this.merges(id, what)) {
      // Back to the last input that must keep its place: the same control
      // changed in the same way since then is the one to update.
      for (var i = this.queue.length - 1; i >= 0; --i) {
        var q = this.queue[i];
        if (q[0] === 'resize' || !this.merges(q[0], q[1])) break;
        if (q[0] !== id) continue;
        if (q[1] !== what) break;
        q[2] = value;
        return;
      }
    }
    this.queue.push([id, what, value]);
    // Once the event that sent it is handled: the events of the same task
    // are merged first.
    var self = this;
    queueMicrotask(function () { self.pump(); });
  };

  // A classroom setting's slider or number box, or a choice: only its
  // latest value matters.
  MoonshadeUI.prototype.merges = function (id, what) {
    var e = this.elements[id];
    if (!e) return false;
    return (e.kind === KIND.setting && (what === INPUT.position || what === INPUT.typed)) ||
      (e.kind === KIND.choice && what === INPUT.value);
  };

  // Once the task running now has ended.
  function nextTask() {
    return new Promise(function (resolve) { setTimeout(resolve, 0); });
  }

  // The next frame, or a little later where the browser draws no frames
  // (a page out of sight).
  function nextFrame() {
    return new Promise(function (resolve) {
      var timer = setTimeout(resolve, 100);
      requestAnimationFrame(function () { clearTimeout(timer); resolve(); });
    });
  }

  MoonshadeUI.prototype.pump = async function () {
    if (this.running || !this.module || !this.program) return;
    this.running = true;
    try {
      while (this.queue.length > 0) {
        var item = this.queue.shift();
        if (item[0] === 'resize') {
          // Not in the browser's own task of the resize, which lays out and
          // paints the page at its new size: the two would be one long task.
          await nextTask();
          await this.module.ccall('ms_resized', null, ['number'], [this.program], { async: true });
          // Drawing all again and putting it all on the page: two tasks.
          await nextTask();
          this.module.ccall('ms_show_pictures', null, ['number'], [this.program]);
          await nextFrame();
          continue;
        }
        if (item[0] === 'prepare') {
          if (this.module.ccall('ms_prepare', 'number', ['number'], [this.program]))
            this.prepareWhenIdle();
          continue;
        }
        await this.module.ccall('ms_input', null, ['number', 'number', 'number', 'number'],
          [this.program, item[0], item[1], item[2]], { async: true });
        if (this.merges(item[0], item[1])) await nextFrame();
      }
    } finally {
      this.running = false;
    }
  };

  // The classroom view's inside is measured again after a change of size.
  MoonshadeUI.prototype.resized = function () {
    if (this.classroom) this.classroom.inside = null;
    this.send('resize');
  };

  MoonshadeUI.prototype.attach = function (program) { this.program = program; };

  MoonshadeUI.prototype.started = function (module) {
    this.module = module;
    this.pump();
    this.prepareWhenIdle();
  };

  // The classroom view's first opening meets much code the browser has not
  // compiled yet, and work done once: the program does that ahead, a step at
  // a time, whenever the page has nothing else to do.
  MoonshadeUI.prototype.prepareWhenIdle = function () {
    var self = this;
    var send = function () { self.send('prepare'); };
    if (window.requestIdleCallback) window.requestIdleCallback(send, { timeout: 1000 });
    else setTimeout(send, 50);
  };

  // ------------------------------------------------------------ elements

  MoonshadeUI.prototype.make = function (id, kind, parent, domId, text) {
    var e = { id: id, kind: kind, parent: parent };
    var roles = Object.prototype.hasOwnProperty.call(ROLES, domId) ? ROLES[domId] : NO_ROLES;
    this.elements[id] = e;
    var self = this;
    var container = parent >= 0 ? this.elements[parent] : null;
    var holder = null;
    var inView = container && container.kind === KIND.classroom;
    if (container) holder = inView ? container.area : container.client;
    switch (kind) {
      case KIND.form: {
        var node = el('section', 'ms-form', this.screen);
        node.id = domId;
        node.hidden = true;
        var title = el('div', 'ms-title', node);
        var caption = el('span', 'ms-caption', title);
        caption.textContent = text;
        // A fixed window stays open: it has no close button.
        if (!roles.fixed) {
          var close = el('button', 'ms-close', title);
          close.type = 'button';
          close.textContent = '\u00d7';
          close.setAttribute('aria-label', this.closeLabel);
          close.title = this.closeLabel;
          // The program hides the window, and knows it is closed.
          close.addEventListener('click', function () { self.send(id, INPUT.click, 0); });
        }
        e.client = el('div', 'ms-client', node);
        e.canvas = el('canvas', 'ms-canvas', e.client);
        e.context = e.canvas.getContext('2d');
        e.node = node;
        e.caption = caption;
        node.addEventListener('pointerdown', function () { self.raise(id); }, true);
        break;
      }
      case KIND.label:
        e.node = el('div', inView ? 'cv-text' : 'ms-label', holder);
        break;
      case KIND.textBox:
        e.node = el('div', 'ms-busy', holder);
        e.node.setAttribute('role', 'status');
        break;
      case KIND.button:
        e.node = el('button', inView ? 'ms-button cv-button' : 'ms-button', holder);
        e.node.type = 'button';
        e.node.textContent = text;
        e.node.addEventListener('click', function () { self.send(id, INPUT.click, 0); });
        if (roles.key) this.keys[roles.key.toLowerCase()] = id;
        break;
      case KIND.scrollBar:
        this.makeScrollBar(e, holder);
        break;
      case KIND.picture:
        e.node = el('div', 'cv-picture', holder);
        e.canvas = el('canvas', 'ms-canvas', e.node);
        // A picture for screen readers: its description is its name.
        e.canvas.setAttribute('role', 'img');
        e.canvas.setAttribute('aria-label', '');
        e.context = e.canvas.getContext('2d');
        e.client = e.node;
        break;
      case KIND.setting:
        this.makeSetting(e, holder, domId);
        break;
      case KIND.choice:
        this.makeChoice(e, holder, domId);
        break;
      case KIND.classroom:
        this.makeClassroom(e, domId, text);
        break;
    }
    if (e.node && kind !== KIND.form && kind !== KIND.classroom && kind !== KIND.setting &&
        kind !== KIND.choice)
      e.node.id = domId;
    // The classroom view's parts go by the names of the program's
    // arrangement (its tests look them up by it).
    if (inView && e.node) e.node.dataset.element = domId;
  };

  MoonshadeUI.prototype.place = function (id, left, top, width, height) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    var s = e.node.style;
    s.position = 'absolute';
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = Math.max(0, width) + 'px';
    s.height = Math.max(0, height) + 'px';
    if (e.kind === KIND.scrollBar) this.drawBar(e);
  };

  // The address's query for the program: a lesson for the classroom view
  // (?view=classroom&b=0.01...), less the page's own key, the language, which
  // the page has chosen already.
  MoonshadeUI.prototype.pageQuery = function () {
    var search = window.location.search;
    var params = new URLSearchParams(search);
    if (!params.has('lang')) return search;
    params.delete('lang');
    var rest = params.toString();
    return rest ? '?' + rest : '';
  };

  // The page's own address with `query`.
  MoonshadeUI.prototype.pageLink = function (query) {
    return window.location.href.split('#')[0].split('?')[0] + '?' + query;
  };

  // The page's own address with `query`, on the clipboard.
  MoonshadeUI.prototype.copyLink = function (query) {
    var link = this.pageLink(query);
    var fallback = function () {
      var area = document.createElement('textarea');
      area.value = link;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try {
        document.execCommand('copy');
      } catch {
        // Nothing more to try: the notice still says what was meant.
      }
      document.body.removeChild(area);
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).catch(fallback);
    else
      fallback();
  };

  MoonshadeUI.prototype.closeLabelIs = function (text) {
    this.closeLabel = text;
    document.querySelectorAll('.ms-close').forEach(function (b) {
      b.setAttribute('aria-label', text);
      b.title = text;
    });
  };

  MoonshadeUI.prototype.raise = function (id) {
    var e = this.elements[id];
    if (e && e.node) e.node.style.zIndex = String(++this.nextZ);
  };

  MoonshadeUI.prototype.show = function (id, visible) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    e.node.hidden = !visible;
    if (visible && (e.kind === KIND.form || e.kind === KIND.classroom)) this.raise(id);
    if (e.kind === KIND.classroom) e.inside = null;
    if (e.kind === KIND.classroom)
      document.title = visible && e.viewTitle ? e.viewTitle : this.pageTitle;
    if (e.kind === KIND.scrollBar) this.drawBar(e);
  };

  // A window that takes no input (the program says which: one covered, or
  // one whose buttons would disturb what is open) is out of the keyboard's,
  // the pointer's and the screen reader's way.
  MoonshadeUI.prototype.usable = function (id, on) {
    var e = this.elements[id];
    if (e && e.node) e.node.inert = !on;
  };

  MoonshadeUI.prototype.pageTexts = function (title, ok) {
    this.pageTitle = title;
    if (!this.classroom || this.classroom.node.hidden) document.title = title;
    this.dialog.title.textContent = title;
    this.dialog.ok.textContent = ok;
  };

  MoonshadeUI.prototype.text = function (id, text) {
    var e = this.elements[id];
    if (!e) return;
    if (e.caption) e.caption.textContent = text;
    else if (e.onScreen) this.liveText(e, text);
    else if (e.node) e.node.textContent = text;
    if (e.kind === KIND.classroom) {
      e.viewTitle = text;
      if (!e.node.hidden) document.title = text;
    }
  };

  MoonshadeUI.prototype.tooltip = function (id, text) {
    var e = this.elements[id];
    if (e && e.node) e.node.title = text;
  };

  MoonshadeUI.prototype.font = function (id, points, bold, italic) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    var s = e.node.style;
    s.fontSize = (points * 96 / 72) + 'px';
    s.fontWeight = bold ? 'bold' : 'normal';
    s.fontStyle = italic ? 'italic' : 'normal';
  };

  MoonshadeUI.prototype.background = function (id, rgb) {
    var e = this.elements[id];
    if (!e || !e.client) return;
    e.client.style.background = cssColour(rgb);
  };

  // ------------------------------------------------------------ surfaces

  MoonshadeUI.prototype.surfaceSize = function (id) {
    var e = this.elements[id];
    // A classroom picture's canvas fills the box the program gave it: its
    // size is known without asking the browser to lay out the page, which
    // after every change of a text or a box would take it anew.
    if (e && e.kind === KIND.picture && e.size && !e.node.hidden) {
      var r = window.devicePixelRatio || 1;
      return [Math.max(0, Math.round(e.size[0] * r)), Math.max(0, Math.round(e.size[1] * r)), r];
    }
    if (!e || !e.canvas || e.canvas.offsetParent === null && e.node && e.node.hidden)
      return [0, 0, window.devicePixelRatio || 1];
    var rect = e.canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    return [Math.max(0, Math.round(rect.width * ratio)), Math.max(0, Math.round(rect.height * ratio)),
            ratio];
  };

  MoonshadeUI.prototype.present = function (id, heap, pointer, width, height) {
    var e = this.elements[id];
    if (!e || !e.canvas) return;
    if (e.canvas.width !== width) e.canvas.width = width;
    if (e.canvas.height !== height) e.canvas.height = height;
    if (width > 0 && height > 0) {
      var bytes = new Uint8ClampedArray(heap.buffer, pointer, width * height * 4);
      e.context.putImageData(new ImageData(bytes, width, height), 0, 0);
    }
  };

  // How much wider and higher a window shown now is than its canvas (its
  // border and title bar), in CSS pixels, and the device pixel ratio; all
  // zero when no window is shown.
  MoonshadeUI.prototype.windowFrame = function () {
    for (var i = 0; i < this.elements.length; ++i) {
      var e = this.elements[i];
      if (!e || e.kind !== KIND.form || e.node.hidden) continue;
      var outer = e.node.getBoundingClientRect();
      var inner = e.canvas.getBoundingClientRect();
      return [outer.width - inner.width, outer.height - inner.height, window.devicePixelRatio || 1];
    }
    return [0, 0, 0];
  };

  MoonshadeUI.prototype.screenWidth = function () {
    return Math.max(1, Math.floor(this.screen.clientWidth || window.innerWidth));
  };
  MoonshadeUI.prototype.screenHeight = function () {
    return Math.max(1, Math.floor(this.screen.clientHeight || window.innerHeight));
  };

  // ------------------------------------------------------------ text

  MoonshadeUI.prototype.setFont = function (pixels) {
    this.useFont(pixels + 'px ' + FONT);
  };

  // The browser reads a font anew at each assignment, even of the same one:
  // the text context's is set only when it changes (a change of the text
  // canvas's size resets it).
  MoonshadeUI.prototype.useFont = function (font) {
    if (this.textFont === font) return;
    this.textContext.font = font;
    this.textFont = font;
  };

  MoonshadeUI.prototype.textAdvance = function (text, pixels) {
    this.setFont(pixels);
    return this.textContext.measureText(text).width;
  };

  MoonshadeUI.prototype.textBox = function (text, pixels) {
    this.setFont(pixels);
    var m = this.textContext.measureText(text);
    var ascent = Math.ceil(m.fontBoundingBoxAscent || pixels * 0.93);
    var descent = Math.ceil(m.fontBoundingBoxDescent || pixels * 0.24);
    var left = Math.max(0, Math.ceil(m.actualBoundingBoxLeft || 0));
    var width = Math.ceil(Math.max(m.width, (m.actualBoundingBoxRight || 0))) + left + 1;
    return [Math.max(1, width), Math.max(1, ascent + descent), ascent];
  };

  MoonshadeUI.prototype.textMask = function (text, pixels, heap, out, width, height, ascent) {
    var c = this.textCanvas;
    if (c.width < width || c.height < height) {
      c.width = Math.max(c.width, width);
      c.height = Math.max(c.height, height);
      this.textFont = null;
    }
    var g = this.textContext;
    g.clearRect(0, 0, width, height);
    this.setFont(pixels);
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    g.fillText(text, 0, ascent);
    var data = g.getImageData(0, 0, width, height).data;
    for (var i = 0, n = width * height; i < n; ++i) heap[out + i] = data[4 * i + 3];
  };

  MoonshadeUI.prototype.formatNumber = function (value, decimals) {
    var f = this.numbers[decimals];
    if (!f) {
      try {
        f = new Intl.NumberFormat(this.language, { minimumFractionDigits: decimals,
          maximumFractionDigits: decimals, useGrouping: false });
      } catch {
        f = new Intl.NumberFormat('en', { minimumFractionDigits: decimals,
          maximumFractionDigits: decimals, useGrouping: false });
      }
      this.numbers[decimals] = f;
    }
    return isFinite(value) ? f.format(value) : String(value);
  };

  // ------------------------------------------------------------ scroll bars

  // A horizontal scroll bar: the arrows move it a small step, a click on the
  // track a large step towards the click, the keys as on the desktop; the
  // thumb follows a drag and the value is handed on when the drag ends.
  MoonshadeUI.prototype.makeScrollBar = function (e, holder) {
    var self = this;
    var node = el('div', 'ms-scrollbar', holder);
    node.setAttribute('role', 'scrollbar');
    node.setAttribute('aria-orientation', 'horizontal');
    node.tabIndex = 0;
    e.node = node;
    e.low = el('div', 'ms-arrow-low', node);
    e.track = el('div', 'ms-track', node);
    e.thumb = el('div', 'ms-thumb', e.track);
    e.high = el('div', 'ms-arrow-high', node);
    e.min = 0; e.max = 100; e.small = 1; e.large = 10; e.value = 0;
    function step(delta) {
      var v = Math.min(e.max, Math.max(e.min, e.value + delta));
      if (v === e.value) return;
      e.value = v;
      self.drawBar(e);
      self.send(e.id, INPUT.value, v);
    }
    // The pointer's part: an invisible layer that reaches BAR_REACH pixels
    // beyond the bar on every side, so that a finger a little off the thumb
    // (5 pixels wide) or an arrow still takes it. Near the thumb is the
    // thumb's, wherever that is; then the arrows and what lies beyond them;
    // the track between.
    e.hit = el('div', 'ms-bar-hit', node);
    e.hit.addEventListener('pointerdown', function (ev) {
      if (ev.button !== 0) return;
      ev.preventDefault();
      node.focus();
      var x = ev.clientX;
      var thumb = e.thumb.getBoundingClientRect();
      var track = e.track.getBoundingClientRect();
      if (x >= thumb.left - BAR_REACH && x <= thumb.right + BAR_REACH) {
        e.hit.setPointerCapture(ev.pointerId);
        e.drag = { x: x, value: e.value };
      } else if (x < track.left) {
        step(-e.small);
      } else if (x >= track.right) {
        step(e.small);
      } else {
        step(x < thumb.left ? -e.large : e.large);
      }
    });
    e.hit.addEventListener('pointermove', function (ev) {
      if (!e.drag) return;
      var track = e.track.getBoundingClientRect();
      var room = track.width - e.thumb.offsetWidth;
      if (room <= 0) return;
      var v = Math.round(e.drag.value + (ev.clientX - e.drag.x) / room * (e.max - e.min));
      v = Math.min(e.max, Math.max(e.min, v));
      if (v !== e.value) { e.value = v; self.drawBar(e); }
    });
    function endDrag() {
      if (!e.drag) return;
      var started = e.drag.value;
      e.drag = null;
      if (e.value !== started) self.send(e.id, INPUT.value, e.value);
    }
    e.hit.addEventListener('pointerup', endDrag);
    e.hit.addEventListener('pointercancel', endDrag);
    node.addEventListener('keydown', function (ev) {
      var keys = { ArrowLeft: -e.small, ArrowUp: -e.small, ArrowRight: e.small, ArrowDown: e.small,
                   PageUp: -e.large, PageDown: e.large };
      if (ev.key in keys) step(keys[ev.key]);
      else if (ev.key === 'Home') step(e.min - e.value);
      else if (ev.key === 'End') step(e.max - e.value);
      else return;
      ev.preventDefault();
    });
  };

  MoonshadeUI.prototype.bar = function (id, min, max, small, large, value) {
    var e = this.elements[id];
    if (!e) return;
    e.min = min; e.max = max; e.small = small; e.large = large; e.value = value;
    this.drawBar(e);
  };

  // What a screen reader calls the bar, and its value in the window's units.
  MoonshadeUI.prototype.barWords = function (id, name, valueText) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    e.node.setAttribute('aria-label', name);
    e.node.setAttribute('aria-valuetext', valueText);
  };

  MoonshadeUI.prototype.drawBar = function (e) {
    e.node.setAttribute('aria-valuemin', e.min);
    e.node.setAttribute('aria-valuemax', e.max);
    e.node.setAttribute('aria-valuenow', e.value);
    var span = Math.max(1, e.max - e.min);
    var share = Math.max(0.08, Math.min(1, e.large / (span + e.large)));
    e.thumb.style.width = (share * 100) + '%';
    e.thumb.style.left = ((e.value - e.min) / span * (1 - share) * 100) + '%';
  };

  // ------------------------------------------------------------ the classroom view

  // The view fills the page: a title bar and its inside, which scrolls
  // when the program's arrangement is larger than it. The program makes
  // every part and says where each goes (arrange); the page keeps no layout
  // of its own.
  MoonshadeUI.prototype.makeClassroom = function (e, domId, caption) {
    var self = this;
    var node = el('section', 'ms-classroom', this.screen);
    node.id = domId;
    node.hidden = true;
    var title = el('div', 'ms-title', node);
    e.caption = el('span', 'ms-caption', title);
    e.caption.textContent = caption;
    var close = el('button', 'ms-close', title);
    close.type = 'button';
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', this.closeLabel);
    close.title = this.closeLabel;
    close.addEventListener('click', function () { self.send(e.id, INPUT.click, 0); });
    e.node = node;
    e.view = el('div', 'cv-view', node);
    e.area = el('div', 'cv-area', e.view);
    this.sizes.observe(e.view);
    this.classroom = e;
  };

  // The view's inside in CSS pixels, and the device pixel ratio.
  MoonshadeUI.prototype.viewInside = function (id) {
    var e = this.elements[id];
    var ratio = window.devicePixelRatio || 1;
    if (!e || !e.view || e.node.hidden) return [0, 0, ratio];
    // Measured once until the page or the view's area changes size.
    if (!e.inside) e.inside = [e.view.clientWidth, e.view.clientHeight];
    return [e.inside[0], e.inside[1], ratio];
  };

  MoonshadeUI.prototype.viewArea = function (id, width, height) {
    var e = this.elements[id];
    if (!e || !e.area) return;
    // Scroll bars may come or go.
    e.inside = null;
    e.area.style.width = Math.max(0, width) + 'px';
    e.area.style.height = Math.max(0, height) + 'px';
  };

  function box(node, left, top, width, height) {
    var s = node.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = Math.max(0, width) + 'px';
    s.height = Math.max(0, height) + 'px';
  }

  function textSize(node, fontPx, bold) {
    if (fontPx > 0) node.style.fontSize = fontPx + 'px';
    node.style.fontWeight = bold ? 'bold' : 'normal';
  }

  MoonshadeUI.prototype.arrange = function (id, left, top, width, height, fontPx, bold, shown) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    // Hidden: out of sight, and out of the keyboard's way.
    e.node.hidden = !shown;
    e.size = shown ? [Math.max(0, width), Math.max(0, height)] : null;
    if (!shown) return;
    box(e.node, left, top, width, height);
    textSize(e.node, fontPx, bold);
  };

  MoonshadeUI.prototype.arrangePart = function (id, part, left, top, width, height, fontPx, bold) {
    var e = this.elements[id];
    var node = e && e.parts && e.parts[part];
    if (!node) return;
    box(node, left, top, width, height);
    textSize(node, fontPx, bold);
  };

  function cssColour(rgb) {
    return '#' + ('000000' + ((rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff))
      .toString(16)).slice(-6);
  }

  MoonshadeUI.prototype.viewColours = function (id, window, text, highlight, notice) {
    var e = this.elements[id];
    if (!e || !e.node) return;
    var s = e.node.style;
    s.setProperty('--cv-window', cssColour(window));
    s.setProperty('--cv-text', cssColour(text));
    s.setProperty('--cv-highlight', cssColour(highlight));
    s.setProperty('--cv-notice', cssColour(notice));
  };

  // The width of the widest line of `text` in the view's font.
  MoonshadeUI.prototype.textWidth = function (text, pixels, bold) {
    this.useFont((bold ? 'bold ' : '') + pixels + 'px ' + FONT);
    var g = this.textContext;
    return text.split('\n').reduce(function (w, line) {
      return Math.max(w, g.measureText(line).width);
    }, 0);
  };

  MoonshadeUI.prototype.description = function (id, text) {
    var e = this.elements[id];
    if (e && e.canvas) e.canvas.setAttribute('aria-label', text);
  };

  MoonshadeUI.prototype.pressed = function (id, on) {
    var e = this.elements[id];
    if (e && e.node) e.node.setAttribute('aria-pressed', on ? 'true' : 'false');
  };

  // A label that follows its text at once on the screen, and tells screen
  // readers the text only once it has stayed the same for a while: a drag
  // of a slider changes it at every step.
  MoonshadeUI.prototype.live = function (id) {
    var e = this.elements[id];
    if (!e || !e.node || e.onScreen) return;
    e.node.setAttribute('aria-live', 'polite');
    e.node.setAttribute('aria-atomic', 'true');
    var text = e.node.textContent;
    e.node.textContent = '';
    e.onScreen = el('span', '', e.node);
    e.onScreen.setAttribute('aria-hidden', 'true');
    e.spoken = el('span', 'cv-spoken', e.node);
    e.settle = null;
    this.liveText(e, text);
  };

  MoonshadeUI.prototype.liveText = function (e, text) {
    e.onScreen.textContent = text;
    if (e.settle !== null) clearTimeout(e.settle);
    e.settle = setTimeout(function () {
      e.settle = null;
      e.spoken.textContent = text;
    }, SETTLED_MS);
  };

  // Escape closes the view, as its close button does. A button's key (its
  // role's, as M shows the Moons alone, or everything again) does what a
  // click on it does; not while a number is being typed. While the message
  // dialog is open, the keys are its own.
  MoonshadeUI.prototype.classroomKey = function (ev) {
    var view = this.classroom;
    if (!view || view.node.hidden || this.dialogOpen || ev.defaultPrevented) return;
    if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.repeat) return;
    if (ev.key === 'Escape') {
      ev.preventDefault();
      this.send(view.id, INPUT.click, 0);
      return;
    }
    var id = this.keyed(ev);
    var button = this.elements[id];
    if (!button || button.node.hidden || !view.node.contains(button.node)) return;
    var target = ev.target;
    if (target && target.classList && target.classList.contains('cv-number')) return;
    ev.preventDefault();
    this.send(id, INPUT.click, 0);
  };

  // The element whose key was pressed: its letter typed, or the key where
  // the letter is on an English keyboard (whatever the keyboard's
  // language); -1 for none.
  MoonshadeUI.prototype.keyed = function (ev) {
    var keys = this.keys;
    var has = function (letter) { return Object.prototype.hasOwnProperty.call(keys, letter); };
    var typed = String(ev.key).toLowerCase();
    if (has(typed)) return keys[typed];
    var placed = /^Key[A-Z]$/.test(ev.code) ? ev.code.slice(3).toLowerCase() : '';
    return has(placed) ? keys[placed] : -1;
  };

  // Each part goes by the name of its suffix in the program's arrangement.
  function nameParts(parts) {
    Object.keys(PART).forEach(function (name) {
      if (parts[PART[name]]) parts[PART[name]].dataset.part = name;
    });
  }

  // A number typed with a decimal point or a comma (and no grouping), or
  // NaN.
  function parseTyped(text) {
    var t = String(text).trim().replace(/\u2212/g, '-').replace(',', '.');
    if (!/^[-+]?(\d+\.?\d*|\.\d+)$/.test(t)) return NaN;
    return Number(t);
  }

  MoonshadeUI.prototype.makeSetting = function (e, holder, domId) {
    var self = this;
    var node = el('div', 'cv-setting', holder);
    node.setAttribute('role', 'group');
    e.node = node;
    e.title = el('label', 'cv-part cv-title', node);
    e.title.id = domId + '-title';
    node.setAttribute('aria-labelledby', e.title.id);
    e.range = el('input', 'cv-part cv-range', node);
    e.range.type = 'range';
    e.range.id = domId;
    e.range.min = 0;
    e.range.step = 1;
    e.title.htmlFor = domId;
    // The number box: a text box, since a number input cannot show the
    // language's decimal comma; it takes either sign, and the arrow keys
    // step it as a spin button's do.
    e.number = el('input', 'cv-part cv-number', node);
    e.number.type = 'text';
    e.number.inputMode = 'decimal';
    e.number.autocomplete = 'off';
    e.number.spellcheck = false;
    e.number.setAttribute('role', 'spinbutton');
    e.number.id = domId + '-number';
    e.lowEnd = el('span', 'cv-part cv-end', node);
    e.highEnd = el('span', 'cv-part cv-end', node);
    e.lowEnd.setAttribute('aria-hidden', 'true');
    e.highEnd.setAttribute('aria-hidden', 'true');
    e.parts = [];
    e.parts[PART.title] = e.title;
    e.parts[PART.slider] = e.range;
    e.parts[PART.box] = e.number;
    e.parts[PART.low] = e.lowEnd;
    e.parts[PART.high] = e.highEnd;
    nameParts(e.parts);
    e.range.addEventListener('input', function () {
      self.send(e.id, INPUT.position, Number(e.range.value));
    });
    e.number.addEventListener('change', function () {
      self.send(e.id, INPUT.typed, parseTyped(e.number.value));
    });
    e.number.addEventListener('keydown', function (ev) {
      var steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
      if (!(ev.key in steps) || ev.altKey || ev.ctrlKey || ev.metaKey) return;
      ev.preventDefault();
      var now = parseTyped(e.number.value);
      if (!isFinite(now)) now = e.shown;
      var v = Math.min(e.boxMax, Math.max(e.boxMin, now + steps[ev.key] * e.boxStep));
      self.send(e.id, INPUT.typed, v);
    });
  };

  MoonshadeUI.prototype.setting = function (id, title, name, unit, low, high, positions, boxMin,
                                            boxMax, boxStep, decimals) {
    var e = this.elements[id];
    if (!e) return;
    e.title.textContent = title;
    e.lowEnd.textContent = low;
    e.highEnd.textContent = high;
    e.range.max = Math.max(0, positions - 1);
    e.range.setAttribute('aria-label', name);
    e.boxMin = boxMin;
    e.boxMax = boxMax;
    e.boxStep = boxStep;
    e.number.setAttribute('aria-valuemin', boxMin);
    e.number.setAttribute('aria-valuemax', boxMax);
    e.number.setAttribute('aria-label', unit ? name + ' (' + unit + ')' : name);
    e.decimals = decimals;
  };

  MoonshadeUI.prototype.settingValue = function (id, position, shown) {
    var e = this.elements[id];
    if (!e) return;
    e.range.value = position;
    e.shown = shown;
    var text = this.formatNumber(shown, e.decimals || 0);
    e.number.value = text;
    e.number.setAttribute('aria-valuenow', shown);
    e.number.setAttribute('aria-valuetext', text);
  };

  // A disabled setting's slider and box take no input and leave the Tab
  // order; the group says it is unavailable.
  MoonshadeUI.prototype.enabled = function (id, on) {
    var e = this.elements[id];
    if (!e || !e.range) return;
    e.range.disabled = !on;
    e.number.disabled = !on;
    e.node.setAttribute('aria-disabled', on ? 'false' : 'true');
    e.node.classList.toggle('cv-disabled', !on);
  };

  MoonshadeUI.prototype.valueText = function (id, text) {
    var e = this.elements[id];
    if (e && e.range) e.range.setAttribute('aria-valuetext', text);
  };

  MoonshadeUI.prototype.makeChoice = function (e, holder, domId) {
    var self = this;
    var node = el('div', 'cv-choice', holder);
    e.node = node;
    e.title = el('label', 'cv-part cv-title', node);
    e.select = el('select', 'cv-part cv-select', node);
    e.select.id = domId;
    e.title.htmlFor = domId;
    e.parts = [];
    e.parts[PART.title] = e.title;
    e.parts[PART.box] = e.select;
    nameParts(e.parts);
    e.select.addEventListener('change', function () {
      self.send(e.id, INPUT.value, e.select.selectedIndex);
    });
  };

  MoonshadeUI.prototype.choice = function (id, title, options, chosen) {
    var e = this.elements[id];
    if (!e) return;
    e.title.textContent = title;
    e.select.setAttribute('aria-label', title);
    var same = e.select.options.length === options.length;
    for (var i = 0; same && i < options.length; ++i)
      same = e.select.options[i].textContent === options[i];
    if (!same) {
      e.select.textContent = '';
      options.forEach(function (o) { el('option', '', e.select).textContent = o; });
    }
    e.select.selectedIndex = chosen;
  };

  // ------------------------------------------------------------ the message box

  MoonshadeUI.prototype.makeDialog = function () {
    var layer = el('div', 'ms-dialog-layer', document.body);
    layer.id = 'ms-dialog-layer';
    layer.hidden = true;
    var box = el('div', 'ms-dialog', layer);
    box.id = 'ms-dialog';
    box.hidden = true;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'ms-dialog-title');
    box.setAttribute('aria-describedby', 'ms-dialog-text');
    var title = el('div', 'ms-title', box);
    title.id = 'ms-dialog-title';
    title.textContent = 'Moonshade';
    var text = el('p', 'ms-dialog-text', box);
    text.id = 'ms-dialog-text';
    var row = el('div', 'ms-dialog-buttons', box);
    var ok = el('button', 'ms-button', row);
    ok.id = 'ms-dialog-ok';
    ok.type = 'button';
    ok.textContent = 'OK';
    this.dialog = { layer: layer, box: box, title: title, text: text, ok: ok, done: null,
                    before: null };
    var self = this;
    ok.addEventListener('click', function () { self.closeDialog(); });
    // The dialog keeps the keyboard while it is open.
    document.addEventListener('keydown', function (ev) {
      if (!self.dialogOpen) return;
      if (ev.key === 'Enter' || ev.key === 'Escape' || ev.key === ' ') {
        ev.preventDefault();
        self.closeDialog();
      } else if (ev.key === 'Tab') {
        ev.preventDefault();
        ok.focus();
      }
    }, true);
    layer.addEventListener('pointerdown', function (ev) {
      if (ev.target === layer) { ev.preventDefault(); ok.focus(); }
    });
  };

  MoonshadeUI.prototype.messageBox = function (message, done) {
    var d = this.dialog;
    d.text.textContent = message;
    d.done = done;
    d.before = document.activeElement;
    d.layer.hidden = false;
    d.box.hidden = false;
    this.dialogOpen = true;
    d.ok.focus();
  };

  MoonshadeUI.prototype.closeDialog = function () {
    var d = this.dialog;
    if (!this.dialogOpen) return;
    this.dialogOpen = false;
    d.layer.hidden = true;
    d.box.hidden = true;
    // The control the user was on (the bar just moved) has the keyboard again,
    // unless it has gone out of use meanwhile (START, now under the windows).
    var before = d.before;
    if (before && before.focus && document.contains(before) && !before.closest('[inert]'))
      before.focus();
    var done = d.done;
    d.done = null;
    if (done) done();
  };

  MoonshadeUI.prototype.closeProgram = function (text, startAgain) {
    var closed = document.getElementById('ms-closed');
    if (!closed) return;
    closed.textContent = '';
    var p = el('p', '', closed);
    p.textContent = text + ' ';
    var again = el('a', '', p);
    again.href = window.location.href;
    again.textContent = startAgain;
    closed.hidden = false;
    again.focus();
  };

  // ------------------------------------------------------------ start

  // Loads the fonts, then the program, which opens the introduction window.
  async function start() {
    if (needsAServer()) {
      explainFromAFolder();
      return;
    }
    var screen = document.getElementById('ms-screen');
    var ui = new MoonshadeUI(screen);
    // Scripts that watch the page's toolkit (the tests' page has one) meet it
    // here, before the program starts.
    document.dispatchEvent(new CustomEvent('moonshade-page', { detail: ui }));
    try {
      if (document.fonts && document.fonts.load) {
        await Promise.all(['16px "Moonshade Sans"', 'bold 16px "Moonshade Sans"',
                           'bold italic 16px "Moonshade Sans"', '16px "Moonshade Sans Condensed"']
          .map(function (f) { return document.fonts.load(f, 'Aα'); }));
      }
    } catch {
      // The browser's own sans-serif face stands in.
    }
    var module = await createMoonshade({ ui: ui });
    ui.started(module);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
