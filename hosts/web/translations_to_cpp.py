#!/usr/bin/env python3
"""Writes the translations of a .ts catalogue as a C++ table for the browser
build, which has no Qt to read the catalogue: web_translation() looks a text
up by its context and source.

usage: translations_to_cpp.py CATALOGUE.ts OUTPUT.cpp
"""
import sys
import xml.etree.ElementTree as ET


def cpp_string(text):
    out = ['"']
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            # Octal escapes end after three digits, so no digit that follows
            # can be taken into one.
            out.append("\\%03o" % byte)
    out.append('"')
    return "".join(out)


def main():
    catalogue, output = sys.argv[1], sys.argv[2]
    rows = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if not translation.text:
                continue
            rows.append((name, source, translation.text))
    with open(output, "w", encoding="utf-8") as f:
        f.write("// Made by hosts/web/translations_to_cpp.py from %s; do not edit.\n"
                % catalogue.split("/")[-1])
        f.write('#include <string_view>\n\n#include "hosts/web/web_host.h"\n\n')
        f.write("namespace moonshade::platform {\n\nnamespace {\n\n")
        f.write("struct Translated {\n  std::string_view context, source, translation;\n};\n\n")
        f.write("constexpr Translated kGreek[] = {\n")
        for name, source, text in rows:
            f.write("    {%s, %s, %s},\n" % (cpp_string(name), cpp_string(source), cpp_string(text)))
        f.write("};\n\n}  // namespace\n\n")
        f.write("std::string web_translation(Language language, const Text& text) {\n")
        f.write("  if (language == Language::greek) {\n")
        f.write("    for (const Translated& t : kGreek)\n")
        f.write("      if (t.context == text.context && t.source == text.source)\n")
        f.write("        return std::string(t.translation);\n")
        f.write("  }\n  return text.source;\n}\n\n}  // namespace moonshade::platform\n")


if __name__ == "__main__":
    main()
