// emscripten's JavaScript helpers that SDL's page code calls by name: linking mooncap_sdl_helpers (see
// cmake/WebBuild.cmake) brings them into the program.
mergeInto(LibraryManager.library, {
  mooncap_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  mooncap_sdl_helpers: function() {},
});
