#include "panes/label_tips_win32.h"

#include <commctrl.h>

#include "panes/drawing_win32.h"
#include "panes/scoped_win32.h"

namespace qorvex {

namespace {

// A long label wraps into lines about this wide.
const int tipWidth = 400;

HWND CreateTip(HWND window) {
    // TTS_NOPREFIX: a label's "&" is shown as it is painted.
    HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, NULL,
                               instanceOf(window), NULL);
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, tipWidth);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, labelTipShownMilliseconds);
    return tip;
}

// The tooltip watches the window's own mouse messages (TTF_SUBCLASS) and
// keeps its own copy of the text.
void AddTool(HWND tip, HWND window, UINT id, const RECT& rect, const Text& text) {
    TOOLINFOA tool;
    ZeroMemory(&tool, sizeof(tool));
    // The first layout: every version of the common controls takes it.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = id;
    tool.rect = rect;
    tool.lpszText = const_cast<char*>(text.c_str());
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

RECT labelToolRectangle(HDC dc, int dpi, const Label& label, const RECT& client, bool& cut) {
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, label.text.data(), static_cast<int>(label.text.size()), &extent);
    // Painted where the window paints it: its place scaled to the window's DPI.
    Label painted = {scaled(label.x, dpi), scaled(label.y, dpi), Text()};
    LabelShown shown = labelShown(painted, extent.cx, extent.cy, client.right, client.bottom);
    cut = shown.cut;
    RECT rect = {shown.left, shown.top, shown.right, shown.bottom};
    return rect;
}

LabelTips::LabelTips() : tip(NULL), toolWindow(NULL), toolDpi(0) {}

void LabelTips::Follow(HWND window, int dpi, std::vector<Label> labels, const LOGFONTA& labelFont) {
    if (window == toolWindow && dpi == toolDpi && labels == toolLabels) return;
    Destroy();
    toolWindow = window;
    toolDpi = dpi;
    toolLabels.swap(labels);
    RECT client;
    GetClientRect(window, &client);
    ScopedGetDC dc(window);
    LabelFont font(dc.get(), labelFont, dpi);
    for (size_t i = 0; i < toolLabels.size(); i++) {
        bool cut = false;
        RECT rect = labelToolRectangle(dc.get(), dpi, toolLabels[i], client, cut);
        if (!cut) continue;
        if (!tip) tip = CreateTip(window);
        AddTool(tip, window, static_cast<UINT>(i), rect, toolLabels[i].text);
    }
}

void LabelTips::Destroy() {
    if (tip) DestroyWindow(tip);
    tip = NULL;
    toolWindow = NULL;
    toolDpi = 0;
    toolLabels.clear();
}

}  // namespace qorvex
