// One run of the program's scene on the Qt windows without a display: START
// with the bars at the given values, then each bar change through its change
// handler, as the user would make it. Everything it produces is kept in
// memory; the caller writes it out at the end.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <string>
#include <vector>

#include "tools/render/render_options.h"

namespace moonshade::render {

struct RenderOutput {
  // Every message-box text, in order.
  std::vector<std::string> messages;
  // The MOON window's picture at --png-scale, when --png asks for it.
  QImage moon_picture;
  // The whole screen, when --screen-png asks for it.
  QImage screen_picture;
  // The report, when --json or --summary asks for it.
  QJsonObject report;
  // The table --sweep prints.
  std::string table;
};

// Needs a QApplication; the number formatting follows QLocale's default.
RenderOutput run_render(const RenderOptions& options);

}  // namespace moonshade::render
