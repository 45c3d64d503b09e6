// The served page keeps its files with a service worker (sw.js), so that
// once opened it starts again without the network. Not from file://, where
// browsers have no service workers, nor on a plain-http address other than
// this machine's, where they do not allow them.
'use strict';

(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
  // After the page has loaded, so that the worker's downloads do not slow
  // the first start.
  function register() {
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('moonshade: the page will not work offline:', err);
    });
  }
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
})();
