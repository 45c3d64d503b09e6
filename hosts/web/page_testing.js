// The hooks of the tests' page (build-web/web-test), which the browser tests
// and the benchmark read as window.moonshadeTesting; the page itself has none
// of them. They watch the page's toolkit from outside: it is handed over
// (the 'moonshade-page' event) before the program starts, and its methods
// are wrapped on that one object. The program of this page has its testing
// exports (MOONSHADE_PAGE_TESTING), and hashes the windows' canvas calls
// when the address asks for it (?hash-calls, page_testing_library.js).
'use strict';

(function () {
  // The elements the tests time, by their DOM ids (page_names.json).
  var TESTING = MoonshadeNames.testing;
  var HASH_CALLS = 'hash-calls';

  var ui = null;
  var ready;
  var seen = {
    ready: new Promise(function (resolve) { ready = resolve; }),
    messages: [],
    copiedLinks: [],
    startId: -1,
    firstPictureId: -1,
    startAt: null,
    firstPictureMs: null,
    presentMs: 0,
    lastPresentAt: 0,
    readyAt: null,
    preparedAt: null,
    inputs: 0,
  };

  // `count` runs of one of the program's benchmarks, their milliseconds.
  function bench(name, n) {
    var m = ui.module;
    var count = Math.max(1, Math.min(10000, n | 0));
    var out = m._malloc(8 * count);
    m.ccall(name, null, ['number', 'number', 'number'], [ui.program, count, out]);
    var times = Array.from(m.HEAPF64.subarray(out >> 3, (out >> 3) + count));
    m._free(out);
    return times;
  }

  window.moonshadeTesting = {
    // Resolved once the program has started and opened its first window.
    ready: seen.ready,
    // The hashes of each window's canvas calls since the last reset (all of
    // no calls unless the address has ?hash-calls).
    callHashes: function () {
      var m = ui.module;
      var types = ['number', 'number', 'number'];
      var need = m.ccall('ms_testing_call_hashes', 'number', types, [ui.program, 0, 0]);
      var out = m._malloc(need);
      m.ccall('ms_testing_call_hashes', 'number', types, [ui.program, out, need]);
      var text = m.UTF8ToString(out);
      m._free(out);
      return JSON.parse(text);
    },
    resetCallHashes: function () {
      ui.module.ccall('ms_testing_reset_call_hashes', null, ['number'], [ui.program]);
    },
    // The message dialog's texts, in order.
    messages: function () { return seen.messages.slice(); },
    // The links "Copy link" has copied, in order (a browser without a
    // display may refuse the clipboard).
    copiedLinks: function () { return seen.copiedLinks.slice(); },
    // Nothing waits for the program, and the program is not busy.
    get idle() { return ui !== null && ui.queue.length === 0 && !ui.running; },
    // From START's input reaching the program to the Moon's first picture on
    // the page.
    get firstPictureMs() { return seen.firstPictureMs; },
    // Milliseconds spent putting pictures on the page's canvases so far.
    get presentMs() { return seen.presentMs; },
    // When the last picture was put on the page (performance.now()).
    get lastPresentAt() { return seen.lastPresentAt; },
    // When the page was ready, and when it had done all it readies while
    // idle, the classroom view for its first opening among it (null
    // before).
    get readyAt() { return seen.readyAt; },
    get preparedAt() { return seen.preparedAt; },
    // How many inputs have reached the program.
    get inputs() { return seen.inputs; },
    benchRedisplay: function (n) { return bench('ms_bench_redisplay', n); },
    benchClassroom: function (n) { return bench('ms_bench_classroom', n); },
  };

  // The program's calls: the inputs that reach it, START's above all, and
  // the end of its readying of the classroom view.
  function watchCalls(module) {
    var ccall = module.ccall;
    module.ccall = function (name, returns, types, args) {
      if (name === 'ms_input') {
        ++seen.inputs;
        if (args[1] === seen.startId) {
          seen.startAt = performance.now();
          seen.firstPictureMs = null;
        }
      }
      var result = ccall.apply(this, arguments);
      if (name === 'ms_prepare' && result === 0) seen.preparedAt = performance.now();
      return result;
    };
  }

  function watch(page) {
    ui = page;
    var toolkit = Object.getPrototypeOf(page);
    page.make = function (id, kind, parent, domId, text) {
      var roles = Object.prototype.hasOwnProperty.call(TESTING, domId) ? TESTING[domId] : {};
      if (roles.start) seen.startId = id;
      if (roles.firstPicture) seen.firstPictureId = id;
      return toolkit.make.call(this, id, kind, parent, domId, text);
    };
    page.present = function (id) {
      var began = performance.now();
      toolkit.present.apply(this, arguments);
      var now = performance.now();
      seen.presentMs += now - began;
      seen.lastPresentAt = now;
      if (id === seen.firstPictureId && seen.startAt !== null && seen.firstPictureMs === null) {
        seen.firstPictureMs = now - seen.startAt;
        seen.startAt = null;
      }
    };
    page.messageBox = function (message) {
      seen.messages.push(message);
      return toolkit.messageBox.apply(this, arguments);
    };
    page.copyLink = function (query) {
      seen.copiedLinks.push(this.pageLink(query));
      return toolkit.copyLink.apply(this, arguments);
    };
    // The tests' key is not the program's.
    page.pageQuery = function () {
      var query = toolkit.pageQuery.call(this);
      var params = new URLSearchParams(query);
      if (!params.has(HASH_CALLS)) return query;
      params.delete(HASH_CALLS);
      var rest = params.toString();
      return rest ? '?' + rest : '';
    };
    page.started = function (module) {
      watchCalls(module);
      toolkit.started.call(this, module);
      seen.readyAt = performance.now();
      ready();
    };
  }

  document.addEventListener('moonshade-page', function (ev) { watch(ev.detail); });
})();
