// The browser platform: the program's windows as panels of one page, each a
// title bar over a canvas, with the controls placed on them as on the
// desktop; the classroom view as a panel that fills the page; the message
// box as a modal dialog of the page.
//
// Every drawing surface is a PixelCanvas whose pixels reach the page's
// canvas once per picture (WebCanvas::present), after the handler that drew
// them, or before a message box opens. Each window's canvas calls are also
// hashed (CallHash), so that a test can compare them with the recording
// platform's.
#pragma once
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/web/web_classroom.h"
#include "hosts/web/web_controls.h"
#include "hosts/web/web_page.h"
#include "platform/call_hash.h"
#include "platform/language.h"
#include "platform/window_access.h"
#include "platform/windows.h"

namespace moonshade::platform {

class WebHost : public Host {
 public:
  // Makes every window (hidden) with its controls at their designed places,
  // speaking `language`.
  WebHost(WebPage& page, Language language);
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The page's modal dialog, with the pictures drawn so far on the page
  // first; while `acknowledge_messages` is set, the text is only kept.
  void message_box(const std::string& text) override;
  std::string format_number(double value, std::string_view pattern) const override;
  int screen_width_twips() const override;
  int screen_height_twips() const override;
  void end_program() override;
  std::string translate(const Text& text) const override;

  IntroductionForm EISAGOGI() override;
  Form& polygoniki() override { return moon_; }
  ControlsForm rithmisi() override;
  Form& positioning() override { return position_; }
  Form& glossichart() override { return chart_; }
  ClassroomForm classroom() override;
  WebClassroomWindow& classroom_window();
  WebScrollBar& glossiness_bar() { return glossiness_; }

  // The browser window has a new size.
  void resized();
  // While the introduction is the only window shown: the Moon's, the
  // position diagram's and the chart's canvases readied (one a call, in that
  // order) for the windows of these sizes in twips, which START's layout is
  // expected to give them (WebForm::ready_surface). Returns whether it
  // readied one: false once all are, and while START cannot be pressed.
  bool ready_start_pictures(const std::array<std::pair<int, int>, 3>& sizes);
  // The hashes of each window's canvas calls, as JSON (all of no calls
  // unless the page asked for hashing), and a fresh start for them.
  std::string call_hashes();
  void reset_call_hashes();
  // Which windows are open now.
  OpenWindows open_windows() const;
  // Message box texts so far.
  const std::vector<std::string>& messages() const { return messages_; }
  bool acknowledge_messages = false;

 private:
  // The five windows under the names their calls' hashes go by, in order.
  std::array<std::pair<const char*, WebForm*>, 5> named_windows();
  // Only the windows that can be seen take input.
  void follow_windows();

  WebPage& page_;
  Language language_;
  std::vector<std::string> messages_;

  WebForm intro_;
  WebLabel intro_label1_, intro_label2_;
  WebButton start_, classroom_button_;

  WebForm moon_;

  WebForm panel_;
  WebScrollBar apostash_, glossiness_, zthesis_;
  WebLabel label1_, label2_, label5_;
  WebTextBox text1_;
  WebButton end_;

  WebForm position_;
  WebForm chart_;
  std::unique_ptr<WebClassroomWindow> classroom_;
  std::size_t start_pictures_readied_ = 0;
  // The numbers the page has formatted, by their bits and decimals: the
  // read-outs format the same few values again at every change.
  mutable std::map<std::pair<std::uint64_t, int>, std::string> numbers_;
};

// The translation of `text` into `language`, or its English source.
std::string web_translation(Language language, const Text& text);

}  // namespace moonshade::platform
