// The page's side of the functions in page_testing.h, linked into the
// tests' build of the program only.
mergeInto(LibraryManager.library, {
  ms_testing_hash_calls: function () {
    return new URLSearchParams(window.location.search).has('hash-calls') ? 1 : 0;
  },
});
