#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The page around the program: its controls, input, canvas, file chooser, downloads and
// messages, reached through the shell's script (web/shell/page.js). Only WebPage.cpp talks to
// the browser; everything else of the web edition calls these plain functions. Texts are UTF-8.
namespace quillfen::web {

// The panel's HTML controls, addressed by the toolkit's ids; `kind` is a ControlKind.
void CreatePageControl(int id, int kind, int x, int y, int width, int height,
                       const std::string& text);
void AppendPageComboItem(int id, const std::string& text);
void SetPageTrackBarRange(int id, int maximum);
std::int64_t PageControlState(int id);
void SetPageControlState(int id, std::int64_t value);
void SetPageControlText(int id, const std::string& text);
// The id of the next control the person used, in order, or 0 when none is waiting.
int NextPageControlEvent();

// A key that went down or up, by its position (KeyboardEvent.code).
struct PageKeyEvent {
  std::string Code;
  bool Down = false;
};
// The next key event, or none. `released` turns true when the page lost the focus since the
// last call: every key counts as released then.
std::optional<PageKeyEvent> NextPageKeyEvent(bool& released);

// The pointer in the client area's coordinates (the scene and the panel, 1024 x 768); -1 when
// it is outside.
int PagePointerX();
int PagePointerY();
// The next press (down) or release of a mouse button that began over the scene; `button` 0
// the left one, 2 the right one.
struct PageMouseEvent {
  int Button = 0;
  bool Down = false;
};
std::optional<PageMouseEvent> NextPageMouseEvent();

// Puts rows [firstRow, firstRow + rowCount) of an RGBA picture `width` wide on the scene's
// canvas, then counts one presented frame in the canvas's data-frames.
void PresentPageRows(const std::uint8_t* rgba, int width, int firstRow, int rowCount);

// Opens the browser's file chooser; the file chosen is written into the program's file system
// and named by NextUploadedFile in a later frame.
void ChoosePageFile();
std::optional<std::string> NextUploadedFile();
// Hands the file at `path` to the browser as a download named `name`, then removes it.
void OfferPageDownload(const std::string& path, const std::string& name, const std::string& type);
// A message box of the page over the program; it waits for nobody.
void ShowPageMessage(const std::string& title, const std::string& text);
// The page's title, as the desktop's caption.
void SetPageTitle(const std::string& title);
// Escape ended the session: the page says so.
void EndPageSession();

// The inspector's panel: the content as a JSON document, and the person's requests back, one
// line each ("step -1", "goto 0", "play", "speed 10", "select X Y", "choose H D", "open").
void PublishInspectorContent(const std::string& json);
std::optional<std::string> NextInspectorRequest();
// Puts `text` on the clipboard, as a copy with Ctrl+C in the page does.
void CopyToPageClipboard(const std::string& text);

// The bytes of the program's memory that its allocations hold now.
std::size_t ProgramMemoryInUse();

}  // namespace quillfen::web
