#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>

// Each function hands its work to the shell's `quillfenPage` object; strings come back as
// UTF-8 copies on the program's heap, freed here.

// NOLINTBEGIN: the bodies of EM_JS are JavaScript, and no C++ formatter's.
// clang-format off
EM_JS(void, JsCreateControl,
      (int id, int kind, int x, int y, int width, int height, const char* text),
      { quillfenPage.createControl(id, kind, x, y, width, height, UTF8ToString(text)); });
EM_JS(void, JsAppendComboItem, (int id, const char* text),
      { quillfenPage.appendComboItem(id, UTF8ToString(text)); });
EM_JS(void, JsSetTrackBarRange, (int id, int maximum),
      { quillfenPage.setTrackBarRange(id, maximum); });
EM_JS(double, JsControlState, (int id), { return quillfenPage.controlState(id); });
EM_JS(void, JsSetControlState, (int id, double value),
      { quillfenPage.setControlState(id, value); });
EM_JS(void, JsSetControlText, (int id, const char* text),
      { quillfenPage.setControlText(id, UTF8ToString(text)); });
EM_JS(int, JsNextControlEvent, (), { return quillfenPage.nextControlEvent(); });
EM_JS(char*, JsNextKeyEvent, (int* down, int* released), {
  const event = quillfenPage.nextKeyEvent();
  HEAP32[released >> 2] = event.released ? 1 : 0;
  if (!event.code) return 0;
  HEAP32[down >> 2] = event.down ? 1 : 0;
  const size = lengthBytesUTF8(event.code) + 1;
  const copy = _malloc(size);
  stringToUTF8(event.code, copy, size);
  return copy;
});
EM_JS(int, JsPointerX, (), { return quillfenPage.pointerX(); });
EM_JS(int, JsPointerY, (), { return quillfenPage.pointerY(); });
EM_JS(int, JsNextMouseEvent, (), { return quillfenPage.nextMouseEvent(); });
EM_JS(void, JsPresentRows, (const unsigned char* rgba, int width, int firstRow, int rowCount), {
  quillfenPage.presentRows(HEAPU8.subarray(rgba, rgba + width * rowCount * 4), width, firstRow,
                           rowCount);
});
EM_JS(void, JsChooseFile, (), { quillfenPage.chooseFile(); });
EM_JS(char*, JsNextUploadedFile, (), {
  const name = quillfenPage.nextUploadedFile();
  if (!name) return 0;
  const size = lengthBytesUTF8(name) + 1;
  const copy = _malloc(size);
  stringToUTF8(name, copy, size);
  return copy;
});
EM_JS(void, JsOfferDownload, (const char* path, const char* name, const char* type), {
  const file = UTF8ToString(path);
  const bytes = FS.readFile(file);
  FS.unlink(file);
  quillfenPage.offerDownload(bytes, UTF8ToString(name), UTF8ToString(type));
});
EM_JS(void, JsShowMessage, (const char* title, const char* text),
      { quillfenPage.showMessage(UTF8ToString(title), UTF8ToString(text)); });
EM_JS(void, JsEndSession, (), { quillfenPage.endSession(); });
EM_JS(void, JsSetTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, JsPublishInspector, (const char* json),
      { quillfenPage.publishInspector(UTF8ToString(json)); });
EM_JS(char*, JsNextInspectorRequest, (), {
  const request = quillfenPage.nextInspectorRequest();
  if (!request) return 0;
  const size = lengthBytesUTF8(request) + 1;
  const copy = _malloc(size);
  stringToUTF8(request, copy, size);
  return copy;
});
EM_JS(void, JsCopyText, (const char* text), { quillfenPage.copyText(UTF8ToString(text)); });
// clang-format on
// NOLINTEND

namespace quillfen::web {
namespace {

struct FreeCopy {
  void operator()(char* text) const { std::free(text); }  // NOLINT: malloc'ed by the page
};

std::optional<std::string> TakeCopy(char* text) {
  const std::unique_ptr<char, FreeCopy> owned(text);
  if (!owned) return std::nullopt;
  return std::string(owned.get());
}

}  // namespace

void CreatePageControl(int id, int kind, int x, int y, int width, int height,
                       const std::string& text) {
  JsCreateControl(id, kind, x, y, width, height, text.c_str());
}

void AppendPageComboItem(int id, const std::string& text) {
  JsAppendComboItem(id, text.c_str());
}

void SetPageTrackBarRange(int id, int maximum) {
  JsSetTrackBarRange(id, maximum);
}

std::int64_t PageControlState(int id) {
  return static_cast<std::int64_t>(JsControlState(id));
}

void SetPageControlState(int id, std::int64_t value) {
  JsSetControlState(id, static_cast<double>(value));
}

void SetPageControlText(int id, const std::string& text) {
  JsSetControlText(id, text.c_str());
}

int NextPageControlEvent() {
  return JsNextControlEvent();
}

std::optional<PageKeyEvent> NextPageKeyEvent(bool& released) {
  int down = 0;
  int lostFocus = 0;
  std::optional<std::string> code = TakeCopy(JsNextKeyEvent(&down, &lostFocus));
  released = lostFocus != 0;
  if (!code) return std::nullopt;
  return PageKeyEvent{std::move(*code), down != 0};
}

int PagePointerX() {
  return JsPointerX();
}

int PagePointerY() {
  return JsPointerY();
}

// The page codes a mouse event as 1 + button * 2 + down; 0 when none is waiting.
std::optional<PageMouseEvent> NextPageMouseEvent() {
  const int coded = JsNextMouseEvent();
  if (coded == 0) return std::nullopt;
  return PageMouseEvent{(coded - 1) / 2, (coded - 1) % 2 == 1};
}

void PresentPageRows(const std::uint8_t* rgba, int width, int firstRow, int rowCount) {
  JsPresentRows(rgba, width, firstRow, rowCount);
}

void ChoosePageFile() {
  JsChooseFile();
}

std::optional<std::string> NextUploadedFile() {
  return TakeCopy(JsNextUploadedFile());
}

void OfferPageDownload(const std::string& path, const std::string& name, const std::string& type) {
  JsOfferDownload(path.c_str(), name.c_str(), type.c_str());
}

void ShowPageMessage(const std::string& title, const std::string& text) {
  JsShowMessage(title.c_str(), text.c_str());
}

void EndPageSession() {
  JsEndSession();
}

void SetPageTitle(const std::string& title) {
  JsSetTitle(title.c_str());
}

void PublishInspectorContent(const std::string& json) {
  JsPublishInspector(json.c_str());
}

std::optional<std::string> NextInspectorRequest() {
  return TakeCopy(JsNextInspectorRequest());
}

void CopyToPageClipboard(const std::string& text) {
  JsCopyText(text.c_str());
}

std::size_t ProgramMemoryInUse() {
  return static_cast<std::size_t>(mallinfo().uordblks);
}

}  // namespace quillfen::web
