#include "hosts/web/web_page.h"

#include <cstdlib>
#include <cstring>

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

// ------------------------------------------------------------------ memory

bool HeapWarmUp::step() {
  if (written_ >= bytes_) return false;
  const std::size_t size = std::min(bytes_, written_ + step_);
  // Through a volatile pointer: a block written and freed unread is
  // otherwise no block at all to the compiler.
  void* volatile block = std::malloc(size);
  if (block == nullptr) {
    written_ = bytes_;
    return false;
  }
  std::memset(block, 0, size);
  std::free(block);
  written_ = size;
  return written_ < bytes_;
}

}  // namespace moonshade::platform
