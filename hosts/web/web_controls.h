// The specified windows and their controls as panels and elements of the
// page.
#pragma once

#include <string>

#include "hosts/web/web_page.h"
#include "platform/call_hash.h"
#include "platform/windows.h"

namespace moonshade::platform {

class WebForm : public Form {
 public:
  WebForm(WebPage& page, const std::string& dom_id, const std::string& caption, Colour background);
  int id() const { return id_; }

  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Left(int twips) override;
  void Top(int twips) override;
  void Width(int twips) override;
  void Height(int twips) override;
  void Show() override;
  bool Visible() const override { return visible_; }
  // Hides the panel (its close button, or the end of the program).
  void Hide();
  // Whether it takes input.
  void usable(bool on);
  std::string Caption() const override { return caption_; }
  Canvas& canvas() override { return drawn_on_; }

  WebCanvas& surface() { return canvas_; }
  CallHash& calls() { return hashing_.hash(); }
  // While hidden: its canvas readied (WebCanvas::ready) for the window
  // `width` x `height` twips it is expected to become, framed as the
  // windows shown now are.
  void ready_surface(int width, int height);

 private:
  void place();

  WebPage& page_;
  int id_;
  std::string caption_;
  bool usable_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = false;
  WebCanvas canvas_;
  HashingCanvas hashing_;
  // The canvas the program draws on: through the hash when the page asks
  // for it, else straight onto the pixels.
  Canvas& drawn_on_;
};

class WebLabel : public Label {
 public:
  WebLabel(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  void Caption(const std::string& text) override;
  std::string Caption() const override { return text_; }
  // Screen readers announce its changes once they have settled.
  void live();

 private:
  int id_;
  std::string text_;
};

class WebTextBox : public TextBox {
 public:
  WebTextBox(WebPage& page, int parent, const std::string& dom_id);
  int id() const { return id_; }
  void Visible(bool on) override;
  bool Visible() const override { return visible_; }
  void Text(const std::string& text) override;
  std::string Text() const override { return text_; }

 private:
  int id_;
  bool visible_ = false;
  std::string text_;
};

class WebButton : public Button {
 public:
  WebButton(WebPage& page, int parent, const std::string& dom_id, const std::string& caption);
  int id() const { return id_; }
  std::string Caption() const override { return caption_; }
  void on_click(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  int id_;
  std::string caption_;
  std::function<void()> handler_;
};

// A horizontal scroll bar whose handler runs once the user has changed its
// value: an arrow, the track, a key, or the end of a drag of the thumb. The
// page reports the number it shows; the bar's model (platform/controls.h)
// decides what that is.
class WebScrollBar : public ScrollBar {
 public:
  WebScrollBar(WebPage& page, int parent, const std::string& dom_id, const BarDesign& design);
  int id() const { return id_; }
  int Value() const override { return model_.value.value(); }
  void Value(int value) override;
  int Min() const override { return model_.value.min(); }
  int Max() const override { return model_.value.max(); }
  void on_change(std::function<void()> handler) override { handler_ = std::move(handler); }
  void spoken(const std::string& name, const std::string& value) override;

 private:
  void show();

  int id_;
  BarModel model_;
  std::function<void()> handler_;
};

}  // namespace moonshade::platform
