#include "hosts/web/web_page.h"

#include "hosts/web/page_bridge.h"

namespace moonshade::platform {

// ------------------------------------------------------------------ page

int WebPage::make(int kind, int parent, const std::string& dom_id, const std::string& text) {
  const int id = next_id_++;
  inputs_.emplace_back();
  ms_make(id, kind, parent, dom_id.c_str(), text.c_str());
  return id;
}

void WebPage::on_input(int id, Input input) {
  if (id >= 0 && static_cast<std::size_t>(id) < inputs_.size()) inputs_[id] = std::move(input);
}

void WebPage::input(int id, int what, double value) {
  if (id < 0 || static_cast<std::size_t>(id) >= inputs_.size() || !inputs_[id]) return;
  // A copy, so that the handler may replace itself.
  const Input run = inputs_[id];
  run(what, value);
  present_all();
}

void WebPage::present_all() {
  for (WebCanvas* surface : surfaces_) surface->present();
}

void WebPage::sizes_may_change() {
  for (WebCanvas* surface : surfaces_) surface->size_may_change();
}

}  // namespace moonshade::platform
