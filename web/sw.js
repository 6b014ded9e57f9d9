// Offline play: every file the page fetches from its own site is kept in the browser's cache; the network
// answers first (a changed build shows at once; an unchanged file costs only a revalidation) and the cache
// answers when there is no network.
'use strict';
var CACHE = 'mooncap-v1';

self.addEventListener('install', function() { self.skipWaiting(); });
self.addEventListener('activate', function(event) { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.put(request, copy); }));
    }
    return response;
  }, function() {
    return caches.match(request, {ignoreSearch: true}).then(function(cached) {
      return cached || Response.error();
    });
  }));
});
