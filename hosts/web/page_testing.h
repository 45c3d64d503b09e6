// What the tests' build of the page (MOONSHADE_PAGE_TESTING) adds to the
// functions of page_bridge.h: written in JavaScript, in
// page_testing_library.js, and linked into that build only.
#pragma once

extern "C" {

// Whether the page's address asks for the windows' canvas calls to be
// hashed (?hash-calls).
int ms_testing_hash_calls();
}
