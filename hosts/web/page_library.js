// The page's side of the functions in page_bridge.h: each hands its
// arguments to the page's toolkit (Module.ui, moonshade_page.js).
mergeInto(LibraryManager.library, {
  ms_make: function (id, kind, parent, domId, text) {
    Module.ui.make(id, kind, parent, UTF8ToString(domId), UTF8ToString(text));
  },
  ms_place: function (id, left, top, width, height) {
    Module.ui.place(id, left, top, width, height);
  },
  ms_show: function (id, visible) {
    Module.ui.show(id, visible !== 0);
  },
  ms_text: function (id, text) {
    Module.ui.text(id, UTF8ToString(text));
  },
  ms_tooltip: function (id, text) {
    Module.ui.tooltip(id, UTF8ToString(text));
  },
  ms_font: function (id, points, bold, italic) {
    Module.ui.font(id, points, bold !== 0, italic !== 0);
  },
  ms_background: function (id, rgb) {
    Module.ui.background(id, rgb);
  },
  ms_bar: function (id, min, max, small, large, value) {
    Module.ui.bar(id, min, max, small, large, value);
  },
  ms_bar_words: function (id, name, valueText) {
    Module.ui.barWords(id, UTF8ToString(name), UTF8ToString(valueText));
  },
  ms_usable: function (id, usable) {
    Module.ui.usable(id, usable !== 0);
  },
  ms_setting: function (id, title, name, unit, low, high, positions, boxMin, boxMax, boxStep,
                        decimals) {
    Module.ui.setting(id, UTF8ToString(title), UTF8ToString(name), UTF8ToString(unit),
      UTF8ToString(low), UTF8ToString(high), positions, boxMin, boxMax, boxStep, decimals);
  },
  ms_value_text: function (id, text) {
    Module.ui.valueText(id, UTF8ToString(text));
  },
  ms_enabled: function (id, enabled) {
    Module.ui.enabled(id, enabled !== 0);
  },
  ms_pressed: function (id, pressed) {
    Module.ui.pressed(id, pressed !== 0);
  },
  ms_description: function (id, text) {
    Module.ui.description(id, UTF8ToString(text));
  },
  ms_live: function (id) {
    Module.ui.live(id);
  },
  ms_view_inside: function (id, width, height, ratio) {
    var inside = Module.ui.viewInside(id);
    HEAPF64[width >> 3] = inside[0];
    HEAPF64[height >> 3] = inside[1];
    HEAPF64[ratio >> 3] = inside[2];
  },
  ms_view_area: function (id, width, height) {
    Module.ui.viewArea(id, width, height);
  },
  ms_arrange: function (id, left, top, width, height, fontPx, bold, shown) {
    Module.ui.arrange(id, left, top, width, height, fontPx, bold !== 0, shown !== 0);
  },
  ms_arrange_part: function (id, part, left, top, width, height, fontPx, bold) {
    Module.ui.arrangePart(id, part, left, top, width, height, fontPx, bold !== 0);
  },
  ms_view_colours: function (id, window, text, highlight, notice) {
    Module.ui.viewColours(id, window, text, highlight, notice);
  },
  ms_text_width: function (text, pixels, bold) {
    return Module.ui.textWidth(UTF8ToString(text), pixels, bold !== 0);
  },
  ms_setting_value: function (id, position, shown) {
    Module.ui.settingValue(id, position, shown);
  },
  ms_choice: function (id, title, options, chosen) {
    Module.ui.choice(id, UTF8ToString(title), UTF8ToString(options).split('\n'), chosen);
  },
  ms_surface_size: function (id, width, height, ratio) {
    var size = Module.ui.surfaceSize(id);
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
    HEAPF64[ratio >> 3] = size[2];
  },
  ms_window_frame: function (width, height, ratio) {
    var frame = Module.ui.windowFrame();
    HEAPF64[width >> 3] = frame[0];
    HEAPF64[height >> 3] = frame[1];
    HEAPF64[ratio >> 3] = frame[2];
  },
  ms_present: function (id, pixels, width, height) {
    Module.ui.present(id, HEAPU8, pixels, width, height);
  },
  ms_screen_width: function () {
    return Module.ui.screenWidth();
  },
  ms_screen_height: function () {
    return Module.ui.screenHeight();
  },
  // The only call that waits: the program sleeps (Asyncify) until the user
  // has closed the dialog, and then goes on where it was.
  ms_message_box: function (text) {
    var message = UTF8ToString(text);
    return Asyncify.handleSleep(function (wakeUp) {
      Module.ui.messageBox(message, wakeUp);
    });
  },
  ms_format_number: function (value, decimals, out, capacity) {
    stringToUTF8(Module.ui.formatNumber(value, decimals), out, capacity);
  },
  ms_page_language: function (out, capacity) {
    stringToUTF8(Module.ui.language, out, capacity);
  },
  ms_close_label: function (text) {
    Module.ui.closeLabelIs(UTF8ToString(text));
  },
  ms_page_texts: function (title, ok) {
    Module.ui.pageTexts(UTF8ToString(title), UTF8ToString(ok));
  },
  ms_page_query: function (out, capacity) {
    var query = Module.ui.pageQuery();
    if (capacity > 0) stringToUTF8(query, out, capacity);
    return lengthBytesUTF8(query) + 1;
  },
  ms_copy_link: function (query) {
    Module.ui.copyLink(UTF8ToString(query));
  },
  ms_close_program: function (text, startAgain) {
    Module.ui.closeProgram(UTF8ToString(text), UTF8ToString(startAgain));
  },
  ms_text_advance: function (text, pixels) {
    return Module.ui.textAdvance(UTF8ToString(text), pixels);
  },
  ms_text_box: function (text, pixels, width, height, ascent) {
    var box = Module.ui.textBox(UTF8ToString(text), pixels);
    HEAP32[width >> 2] = box[0];
    HEAP32[height >> 2] = box[1];
    HEAP32[ascent >> 2] = box[2];
  },
  ms_text_mask: function (text, pixels, out, width, height, ascent) {
    Module.ui.textMask(UTF8ToString(text), pixels, HEAPU8, out, width, height, ascent);
  },
  ms_attach: function (program) {
    Module.ui.attach(program);
  },
});
