// A text the program shows, with the context its translation is found under.
//
// MOONSHADE_TEXT(context, source) marks a text for the translation tools: the
// build runs lupdate with MOONSHADE_TEXT as another spelling of
// QT_TRANSLATE_NOOP, so every marked text lands in the .ts files under its
// context. The source is the English the program shows; Host::translate gives
// the text in the language the windows speak.
#pragma once

namespace moonshade::platform {

struct Text {
  const char* context;
  const char* source;
};

}  // namespace moonshade::platform

#define MOONSHADE_TEXT(context, source) (::moonshade::platform::Text{context, source})
