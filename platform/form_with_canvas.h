// A window that is another one in everything but its drawing surface: its
// place, size, showing and caption are the other window's, its canvas is the
// one given (one that watches or copies what is drawn, say).
#pragma once

#include <string>

#include "platform/windows.h"

namespace moonshade::platform {

class FormWithCanvas : public Form {
 public:
  FormWithCanvas(Form& form, Canvas& canvas) : form_(form), canvas_(canvas) {}

  int Left() const override { return form_.Left(); }
  int Top() const override { return form_.Top(); }
  int Width() const override { return form_.Width(); }
  int Height() const override { return form_.Height(); }
  void Left(int twips) override { form_.Left(twips); }
  void Top(int twips) override { form_.Top(twips); }
  void Width(int twips) override { form_.Width(twips); }
  void Height(int twips) override { form_.Height(twips); }
  void Show() override { form_.Show(); }
  bool Visible() const override { return form_.Visible(); }
  std::string Caption() const override { return form_.Caption(); }
  Canvas& canvas() override { return canvas_; }

 private:
  Form& form_;
  Canvas& canvas_;
};

}  // namespace moonshade::platform
