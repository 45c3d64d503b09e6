// ESLint for the page's scripts (hosts/web/*.js) and their tests
// (tests/web/*.mjs): the recommended rules, with each file's globals.
// `make check` runs it from the repository's root:
//   tests/web/node_modules/.bin/eslint -c tests/web/eslint.config.mjs
import js from '@eslint/js';
import globals from 'globals';

export default [
  {
    files: ['hosts/web/*.js', 'tests/web/*.mjs'],
    ...js.configs.recommended,
  },
  {
    files: ['hosts/web/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser },
    },
  },
  // The page's toolkit and the tests' hooks: the names shared with the
  // program (page_names.js, made at build time) and the program's loader.
  {
    files: ['hosts/web/moonshade_page.js', 'hosts/web/page_testing.js'],
    languageOptions: {
      globals: { MoonshadeNames: 'readonly', createMoonshade: 'readonly' },
    },
  },
  // emscripten's JavaScript libraries: what its runtime gives them.
  {
    files: ['hosts/web/*_library.js'],
    languageOptions: {
      globals: {
        mergeInto: 'readonly', LibraryManager: 'readonly', Module: 'readonly',
        Asyncify: 'readonly', UTF8ToString: 'readonly', stringToUTF8: 'readonly',
        lengthBytesUTF8: 'readonly', HEAPU8: 'readonly', HEAP32: 'readonly', HEAPF64: 'readonly',
      },
    },
  },
  // The tests run in node and hand functions to the browser's page.
  {
    files: ['tests/web/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser },
    },
  },
];
