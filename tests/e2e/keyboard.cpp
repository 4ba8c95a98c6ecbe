// A whole case by keys alone, as a user presses them: the main window is
// the foreground window from its start and the keys go in through
// SendInput, to wherever the program has put the focus. Tab walks the
// controls in the order they are seen, Enter confirms, Space ticks,
// Alt+S/T/N/M show the panes, Ctrl+Enter stages, Esc closes the stage
// window, Ctrl+N starts a new case; the focus lands on a pane's first field
// whenever it shows. No key in the result box loses the result shown. A
// case handed over comes in front, and so does its question, which Enter
// answers.
#include <algorithm>
#include <functional>

#include "tests/e2e/screen_pixels.h"

namespace e2e {

static const char* const roadSize = "Size:充実成分径:12(mm)  ,全体径:25(mm)";
static const char* const plainN = "N: 所属リンパ節転移なし ,";
static const char* const plainM = "M: 遠隔転移なし ,";

// Long enough for a loaded machine; every wait fails with what it saw.
static const DWORD keyBound = 10000;

// The window with the keyboard focus in the program's thread.
static HWND Focus(const Qorvex& qorvex) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(qorvex.main, nullptr), &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

static void WaitForFocus(Context& context, const Qorvex& qorvex, HWND wanted, const std::string& what) {
    bool landed = WaitUntil([&] { return Focus(qorvex) == wanted; }, keyBound);
    Require(
        context, landed,
        what + ": the focus is on " + DescribeControl(Focus(qorvex)) + ", wanted " + DescribeControl(wanted));
}

static void BringToFront(Context& context, HWND window) {
    bool front = WaitUntil(
        [&] {
            if (GetForegroundWindow() != window) {
                SetForegroundWindow(window);
            }
            return GetForegroundWindow() == window;
        },
        keyBound);
    Require(context, front,
            "the window did not come to the front; the foreground is " + ClassOf(GetForegroundWindow()) +
                " \"" + Utf8(CaptionOf(GetForegroundWindow())) + "\"");
}

static std::string DescribeForeground() {
    HWND foreground = GetForegroundWindow();
    return foreground ? ClassOf(foreground) + " \"" + Utf8(CaptionOf(foreground)) + "\"" : "no window";
}

// The program puts the window in front itself: the driver only looks.
static void WaitForForeground(Context& context, HWND window, const std::string& what) {
    Require(context, WaitUntil([&] { return GetForegroundWindow() == window; }, keyBound),
            what + ": the foreground is " + DescribeForeground() + ", wanted " + ClassOf(window) + " \"" +
                Utf8(CaptionOf(window)) + "\"");
}

// A window of the driver's in front of the program, as the calling
// program's window is when it starts a second copy.
struct CallerWindow {
    HWND window = nullptr;
    CallerWindow() {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA windowClass = {};
            windowClass.lpfnWndProc = DefWindowProcA;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
            windowClass.lpszClassName = "QorvexEndToEndCaller";
            RegisterClassA(&windowClass);
            registered = true;
        }
        window = CreateWindowExA(0, "QorvexEndToEndCaller", "caller", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    CallerWindow(const CallerWindow&) = delete;
    CallerWindow& operator=(const CallerWindow&) = delete;
    ~CallerWindow() {
        if (window != nullptr) {
            DestroyWindow(window);
        }
    }
};

static INPUT Key(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// The key with the modifiers held, as one stroke: modifiers down, the key
// down and up, the modifiers up.
static void PressKey(Context& context, const std::vector<WORD>& modifiers, WORD key,
                     const std::string& name) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) {
        inputs.push_back(Key(modifier, false));
    }
    inputs.push_back(Key(key, false));
    inputs.push_back(Key(key, true));
    for (size_t i = modifiers.size(); i > 0; --i) {
        inputs.push_back(Key(modifiers[i - 1], true));
    }
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Require(context, sent == inputs.size(),
            "SendInput took " + std::to_string(sent) + " of the " + std::to_string(inputs.size()) +
                " events of " + name);
}

static void PressKey(Context& context, WORD key, const std::string& name) {
    PressKey(context, {}, key, name);
}

// Digits as typed on the keyboard's top row.
static void TypeDigits(Context& context, const std::string& digits) {
    for (char digit : digits) {
        PressKey(context, static_cast<WORD>(digit), std::string("the digit ") + digit);
    }
}

static void WaitForText(Context& context, const std::string& what, const std::function<std::string()>& read,
                        const std::string& wanted) {
    WaitUntil([&] { return read() == wanted; }, keyBound);
    CheckText(context, what, wanted, read());
}

static HWND SizeEdit(Context& context, const Qorvex& qorvex, int id) {
    HWND edit = GetDlgItem(Pane(context, qorvex), id);
    Require(context, edit != nullptr, "the size pane has no edit " + std::to_string(id));
    return edit;
}

// The focus on the solid diameter with its whole text selected. The pane
// may be being built anew: the one looked at is the one on show.
static void CheckOnSolidDiameter(Context& context, const Qorvex& qorvex, const std::string& when) {
    HWND solid = nullptr;
    bool landed = WaitUntil(
        [&] {
            std::vector<HWND> panes = ChildWindows(qorvex.main, paneClassName);
            solid = panes.size() == 1 ? GetDlgItem(panes.front(), SolidSizeEditControl) : nullptr;
            return solid != nullptr && Focus(qorvex) == solid;
        },
        keyBound);
    Require(context, landed,
            when + ": the focus is on " + DescribeControl(Focus(qorvex)) +
                ", wanted the solid diameter of the size pane " + (solid ? "on show" : "(not shown)"));
    DWORD_PTR selection = 0;
    Require(context, SendMessageTimeoutA(solid, EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &selection) != 0,
            when + ": the solid diameter does not answer EM_GETSEL");
    int length = static_cast<int>(TextOf(solid).size());
    Check(context, LOWORD(selection) == 0 && HIWORD(selection) == length,
          when + ": the solid diameter's selection is " + std::to_string(LOWORD(selection)) + "-" +
              std::to_string(HIWORD(selection)) + ", wanted its whole text 0-" + std::to_string(length));
    Check(context, (SendMessageA(solid, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0,
          when + ": the focus is hidden (UISF_HIDEFOCUS)");
}

// The T, N or M pane shows after Alt and its letter, with the focus on its
// first box: the top one of its (left) column.
static HWND ShowPaneByKey(Context& context, const Qorvex& qorvex, char pane) {
    std::string name = std::string("Alt+") + pane;
    PressKey(context, {VK_MENU}, static_cast<WORD>(pane), name);
    Require(context, WaitUntil([&] { return PaneShown(qorvex) == pane; }, keyBound),
            name + ": the pane shown is '" + std::string(1, PaneShown(qorvex) ? PaneShown(qorvex) : '-') +
                "', wanted '" + pane + "'");
    HWND first = nullptr;
    for (HWND child : ChildWindows(Pane(context, qorvex), "Button")) {
        RECT place = RectInParent(child);
        if (first == nullptr || place.left < RectInParent(first).left ||
            (place.left == RectInParent(first).left && place.top < RectInParent(first).top)) {
            first = child;
        }
    }
    Require(context, first != nullptr, name + ": the pane has no box");
    WaitForFocus(context, qorvex, first, name);
    return first;
}

// A double click as the box receives it: the mouse messages of a press and
// release, then of a second press within the double-click time and its
// release. (The pointer moved by SendInput does not reach a window reliably
// under Wine on a virtual display.)
static void DoubleClick(Context& context, HWND box, const std::string& name) {
    const LPARAM middle = MAKELPARAM(7, 7);
    const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    for (UINT message : messages) {
        WPARAM buttons = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
        DWORD_PTR result = 0;
        Require(context, SendMessageTimeoutA(box, message, buttons, middle, SMTO_NORMAL, 5000, &result) != 0,
                name + " does not answer a mouse message of the double click");
    }
}

static bool StageWindowShown(const Qorvex& qorvex) {
    return IsWindowVisible(qorvex.stage) != 0;
}

static bool ByTopThenLeft(HWND a, HWND b) {
    RECT first = RectInParent(a);
    RECT second = RectInParent(b);
    return first.top != second.top ? first.top < second.top : first.left < second.left;
}

static bool ByLeftThenTop(HWND a, HWND b) {
    RECT first = RectInParent(a);
    RECT second = RectInParent(b);
    return first.left != second.left ? first.left < second.left : first.top < second.top;
}

// The order in which the controls are seen, from where they stand: the
// buttons of the top strip left to right, those inside the frame of the
// pane buttons first (their row, then the confirm under it); the pane's
// edits and boxes, top to bottom, column by column; the category boxes top
// to bottom; the result box.
static std::vector<HWND> OrderSeen(Context& context, const Qorvex& qorvex) {
    RECT frame = RectInParent(Control(context, qorvex, PaneButtonFrame));
    std::vector<HWND> inFrame;
    std::vector<HWND> rightOfFrame;
    for (HWND child : ChildWindows(qorvex.main, "Button")) {
        RECT place = RectInParent(child);
        if (GetParent(child) != qorvex.main || place.top >= 60 ||
            child == GetDlgItem(qorvex.main, PaneButtonFrame)) {
            continue;
        }
        bool inside = place.left >= frame.left && place.right <= frame.right && place.bottom <= frame.bottom;
        (inside ? inFrame : rightOfFrame).push_back(child);
    }
    std::sort(inFrame.begin(), inFrame.end(), ByTopThenLeft);
    std::sort(rightOfFrame.begin(), rightOfFrame.end(), ByLeftThenTop);
    std::vector<HWND> paneFields;
    for (HWND child : ChildWindows(Pane(context, qorvex), "")) {
        if (ClassOf(child) == "Edit" || ClassOf(child) == "Button") {
            paneFields.push_back(child);
        }
    }
    // The size pane's edits stand in one row above its boxes.
    std::sort(paneFields.begin(), paneFields.end(), [](HWND a, HWND b) {
        bool aEdit = ClassOf(a) == "Edit";
        bool bEdit = ClassOf(b) == "Edit";
        if (aEdit != bEdit) {
            return aEdit;
        }
        return aEdit ? ByTopThenLeft(a, b) : ByLeftThenTop(a, b);
    });
    std::vector<HWND> order = inFrame;
    order.insert(order.end(), rightOfFrame.begin(), rightOfFrame.end());
    order.insert(order.end(), paneFields.begin(), paneFields.end());
    std::vector<HWND> categories = CategoryColumn(qorvex);
    order.insert(order.end(), categories.begin(), categories.end());
    order.push_back(Control(context, qorvex, ResultBoxControl));
    return order;
}

// Tab from `from` walks the whole order once and comes back to it.
static void CheckTabWalk(Context& context, const Qorvex& qorvex, const std::vector<HWND>& order, HWND from,
                         const std::string& what) {
    size_t start = std::find(order.begin(), order.end(), from) - order.begin();
    Require(context, start < order.size(), what + ": " + DescribeControl(from) + " is not in the order");
    WaitForFocus(context, qorvex, from, what + ", before the first Tab");
    for (size_t step = 1; step <= order.size(); ++step) {
        PressKey(context, VK_TAB, "Tab");
        WaitForFocus(context, qorvex, order[(start + step) % order.size()],
                     what + ", Tab " + std::to_string(step) + " of " + std::to_string(order.size()));
    }
}

// The key, with the modifiers held, pressed and let go so many times.
static void PressKeyTimes(Context& context, const std::vector<WORD>& modifiers, WORD key, size_t times,
                          const std::string& name) {
    for (size_t i = 0; i < times; ++i) {
        PressKey(context, modifiers, key, name);
    }
}

// While it lives, every copy started keeps, as a property of its main
// window, whether Windows would hide its focus rectangle after the UI state
// changes the window passed on (the hook library's stand-in for
// DefWindowProcA; Wine keeps no UI state of its own).
struct UiStateSeen {
    HMODULE library = nullptr;
    HHOOK hook = nullptr;
    UiStateSeen(Context& context) {
        std::string libraryPath = DriverFolder() + "qorvex_e2e_windows_ui_state.dll";
        library = LoadLibraryA(libraryPath.c_str());
        Require(context, library != nullptr, "the hook library " + libraryPath + " could not be loaded");
        HOOKPROC procedure =
            reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "SeeUiState")));
        Require(context, procedure != nullptr, "the hook library has no SeeUiState");
        hook = SetWindowsHookExA(WH_CBT, procedure, library, 0);
        Require(context, hook != nullptr,
                "the CBT hook could not be set (error " + std::to_string(GetLastError()) + ")");
    }
    ~UiStateSeen() {
        if (hook != nullptr) {
            UnhookWindowsHookEx(hook);
        }
        if (library != nullptr) {
            FreeLibrary(library);
        }
    }
    UiStateSeen(const UiStateSeen&) = delete;
    UiStateSeen& operator=(const UiStateSeen&) = delete;

    // 1: hidden, 2: shown, 0: no change seen yet.
    static UINT_PTR FocusHidden(HWND window) {
        return reinterpret_cast<UINT_PTR>(GetPropA(window, "QorvexE2EFocusHidden"));
    }
};

// A plain start: the main window is the foreground window without a
// click (its hidden stage window takes nothing from it), the keyboard on
// the solid diameter.
static void StartForKeys(Context& context, Qorvex& qorvex) {
    Start(context, qorvex, "");
    WaitForForeground(context, qorvex.main, "at start-up");
    CheckOnSolidDiameter(context, qorvex, "at start-up");
}

// The message box that the keys just opened, answered with Enter (its
// default button), once it has closed; what it showed, for the caller to
// check.
static MessageBoxSeen AnswerWithEnter(Context& context, const Qorvex& qorvex, const std::string& after) {
    HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, keyBound);
    Require(context, box != nullptr, "no message box after " + after);
    MessageBoxSeen seen = ReadMessageBox(box);
    PressKey(context, VK_RETURN, "Enter on the message box after " + after);
    Require(context, WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, keyBound),
            "the message box after " + after + " is still open after Enter");
    return seen;
}

// Ctrl+Enter runs the Stage: the stage window shows, the result box and the
// clipboard hold the result; then Esc closes the stage window and leaves
// the result.
static void StageByKeysThenEsc(Context& context, const Qorvex& qorvex, const std::string& expected) {
    std::string why;
    Require(context, WriteClipboardText("before the stage command", why), "", why);
    PressKey(context, {VK_CONTROL}, VK_RETURN, "Ctrl+Enter");
    Require(context, WaitUntil([&] { return StageWindowShown(qorvex); }, keyBound),
            "the stage window is not shown after Ctrl+Enter");
    WaitForText(
        context, "result box after Ctrl+Enter", [&] { return ResultText(context, qorvex); }, expected);
    CheckText(context, "clipboard after Ctrl+Enter", expected, Clipboard(context));
    PressKey(context, VK_ESCAPE, "Esc");
    Require(context, WaitUntil([&] { return !StageWindowShown(qorvex); }, keyBound),
            "the stage window is still shown after Esc");
    CheckText(context, "result box after Esc", expected, ResultText(context, qorvex));
}

void Keyboard(Context& context) {
    RunCase(context, "Tab walks the controls in the order they are seen", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        std::vector<HWND> order = OrderSeen(context, qorvex);
        // 9 buttons, 2 edits and 9 size boxes, 20 category boxes, the result box.
        Require(context, order.size() == 41, std::to_string(order.size()) + " controls seen, wanted 41");
        CheckTabWalk(context, qorvex, order, SizeEdit(context, qorvex, SolidSizeEditControl),
                     "the size pane");
        PressKey(context, {VK_SHIFT}, VK_TAB, "Shift+Tab");
        WaitForFocus(context, qorvex, Control(context, qorvex, ExitButton),
                     "Shift+Tab from the solid diameter");

        // A pane shown anew stands between the top strip and the category boxes.
        HWND first = ShowPaneByKey(context, qorvex, 'T');
        order = OrderSeen(context, qorvex);
        Require(context, order.size() == 9 + 24 + 20 + 1,
                std::to_string(order.size()) + " controls seen with the T pane, wanted 54");
        CheckTabWalk(context, qorvex, order, first, "the T pane");
    });

    // A box without text draws no focus rectangle itself: its window draws
    // one around the label beside it, on the white above the label's row.
    RunCase(context, "the focus of a box shows around its label", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        HWND pane = Pane(context, qorvex);
        const Area sizeRowFrame = {"above the label of size row 101", 148, 69, 40, 1};
        const Area t1bFrame = {"above the category name T1b", 598, CategoryY(8, CategoryRow("T1b")) - 1, 24,
                               1};
        ExpectNone(context, pane, sizeRowFrame, IsBlack, "black");
        ExpectNone(context, qorvex.main, t1bFrame, IsBlack, "black");
        PressKeyTimes(context, {}, VK_TAB, 2, "Tab");
        WaitForFocus(context, qorvex, PaneBox(context, qorvex, 101), "two Tab from the solid diameter");
        ExpectColour(context, pane, sizeRowFrame, IsBlack, 5, nullptr, "black");
        // The rest of the size boxes, then the category boxes TX to T1b.
        PressKeyTimes(context, {}, VK_TAB, 8 + 6, "Tab");
        WaitForFocus(context, qorvex, CategoryBox(context, qorvex, CategoryRow("T1b")), "Tab to the T1b box");
        ExpectColour(context, qorvex.main, t1bFrame, IsBlack, 5, nullptr, "black");
        ExpectNone(context, pane, sizeRowFrame, IsBlack, "black");
    });

    RunCase(context, "12 and 25 mm to stage IA2 by keys, in the 8th", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        TypeDigits(context, "12");
        PressKey(context, VK_TAB, "Tab");
        WaitForFocus(context, qorvex, SizeEdit(context, qorvex, WholeSizeEditControl),
                     "Tab from the solid diameter");
        TypeDigits(context, "25");
        WaitForText(
            context, "the diameters typed",
            [&] {
                return EditText(context, qorvex, SolidSizeEditControl) + " " +
                       EditText(context, qorvex, WholeSizeEditControl);
            },
            "12 25");
        PressKey(context, VK_RETURN, "Enter");
        WaitForText(
            context, "result box after Enter", [&] { return ResultText(context, qorvex); }, roadSize);
        CheckText(context, "categories after Enter", "T1 T1b N0 M0", TickedCategories(context, qorvex));

        ShowPaneByKey(context, qorvex, 'T');
        ShowPaneByKey(context, qorvex, 'N');
        CheckText(context, "N pane ticks", "302", TickedCodes(context, qorvex));
        ShowPaneByKey(context, qorvex, 'M');
        CheckText(context, "M pane ticks", "401", TickedCodes(context, qorvex));
        PressKey(context, {VK_MENU}, 'S', "Alt+S");
        CheckOnSolidDiameter(context, qorvex, "after Alt+S");
        CheckText(context, "solid diameter after Alt+S", "12",
                  EditText(context, qorvex, SolidSizeEditControl));

        // A double click on a box ticks it twice, as two clicks do: M0 is
        // ticked after it, on the screen and in the case the Stage reads.
        HWND m0 = CategoryBox(context, qorvex, CategoryRow("M0"));
        DoubleClick(context, m0, "the M0 box");
        Check(context, CheckState(m0) == BST_CHECKED, "the M0 box is unticked after a double click");

        StageByKeysThenEsc(context, qorvex,
                           FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                                     roadSize, "T: ", plainN, plainM));

        // The new case asks first, since this one holds a result; Enter
        // answers its default button, Yes.
        BringToFront(context, qorvex.main);
        PressKey(context, {VK_CONTROL}, 'N', "Ctrl+N");
        CheckText(context, "the question of Ctrl+N", "入力中の症例を消去して、新しい症例を始めますか？",
                  AnswerWithEnter(context, qorvex, "Ctrl+N").text);
        // Read through the program's own messages: empty once the new case is shown.
        WaitForText(
            context, "result box of the new case", [&] { return ResultText(context, qorvex); }, "");
        CheckOnSolidDiameter(context, qorvex, "after the new case");
        CheckEmptyCaseShown(context, qorvex);

        // A case handed over by a second start, with nothing to ask, shows
        // in the foreground with the focus on its solid diameter too,
        // without a click.
        CallerWindow caller;
        BringToFront(context, caller.window);
        RunSecondCopy(context, "/C=12 /W=25");
        Require(context, WaitForSizes(qorvex, "12", "25", keyBound), "the case handed over is not shown");
        WaitForForeground(context, qorvex.main, "after a hand-over that asks nothing");
        CheckOnSolidDiameter(context, qorvex, "after a hand-over");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "T1b N1 M0 to stage IIA by keys, in the 9th", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        // The edition button is the third button back from the solid diameter.
        PressKeyTimes(context, {VK_SHIFT}, VK_TAB, 3, "Shift+Tab");
        WaitForFocus(context, qorvex, Control(context, qorvex, EditionButton), "three Shift+Tab");
        PressKey(context, VK_SPACE, "Space on the edition button");
        CheckText(context, "the question of the edition button",
                  "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。",
                  AnswerWithEnter(context, qorvex, "Space on the edition button").text);
        Require(context, WaitUntil([&] { return EditionShown(qorvex) == 9; }, keyBound),
                "the edition button does not name the 9th after Yes");
        qorvex.edition = 9;
        CheckOnSolidDiameter(context, qorvex, "after the edition switch");

        TypeDigits(context, "12");
        PressKey(context, VK_TAB, "Tab");
        TypeDigits(context, "25");
        PressKey(context, VK_RETURN, "Enter");
        WaitForText(
            context, "result box after Enter", [&] { return ResultText(context, qorvex); }, roadSize);

        // N0 (302) is ticked: Space unticks it, Tab, Space ticks 303.
        HWND nx = ShowPaneByKey(context, qorvex, 'N');
        PressKey(context, VK_TAB, "Tab");
        HWND n0 = PaneBox(context, qorvex, 302);
        WaitForFocus(context, qorvex, n0, "Tab from the NX box");
        PressKey(context, VK_SPACE, "Space on N0");
        Require(context, WaitUntil([&] { return CheckState(n0) == BST_UNCHECKED; }, keyBound),
                "Space did not untick N0");
        PressKey(context, VK_TAB, "Tab");
        HWND n1 = PaneBox(context, qorvex, 303);
        WaitForFocus(context, qorvex, n1, "Tab from the N0 box");
        PressKey(context, VK_SPACE, "Space on 303");
        Require(context, WaitUntil([&] { return CheckState(n1) == BST_CHECKED; }, keyBound),
                "Space did not tick 303");
        Check(context, nx != n1, "the first N box is 303");
        PressKey(context, VK_RETURN, "Enter");
        WaitForText(
            context, "categories after Enter in the N pane",
            [&] { return TickedCategories(context, qorvex); }, "T1 T1b N1 M0");

        // Space on a category box reaches the case as a click does: M0
        // unticked by Space leaves no M category, which the Stage command
        // refuses; ticked again by Space it stands.
        HWND m0 = CategoryBox(context, qorvex, CategoryRow(qorvex, "M0"));
        std::vector<HWND> order = OrderSeen(context, qorvex);
        size_t steps = std::find(order.begin(), order.end(), m0) - std::find(order.begin(), order.end(), n1);
        PressKeyTimes(context, {}, VK_TAB, steps, "Tab");
        WaitForFocus(context, qorvex, m0, "Tab to the M0 category box");
        PressKey(context, VK_SPACE, "Space on M0");
        Require(context, WaitUntil([&] { return CheckState(m0) == BST_UNCHECKED; }, keyBound),
                "Space did not untick M0");
        PressKey(context, {VK_CONTROL}, VK_RETURN, "Ctrl+Enter without M");
        CheckText(context, "the message of Ctrl+Enter without M", "Ｍ項目の　チェックをして下さい",
                  AnswerWithEnter(context, qorvex, "Ctrl+Enter without an M category").text);
        Check(context, !StageWindowShown(qorvex), "the stage window shows after a refused Stage");
        WaitForFocus(context, qorvex, m0, "after the message");
        PressKey(context, VK_SPACE, "Space on M0 again");
        Require(context, WaitUntil([&] { return CheckState(m0) == BST_CHECKED; }, keyBound),
                "Space did not tick M0 again");

        StageByKeysThenEsc(
            context, qorvex,
            FiveLines("stage： " + PublishedStage(9, "T1b", "N1", "M0") + " , T1b, N1, M0 (TNM第9版)",
                      roadSize, "T: ", "N: 同側の気管支周囲 ,", plainM));
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "Enter beside the caller's T3 asks before 12 mm give T1b, and No keeps IIIA", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "/C=12 /W=25 /T=T3 /N=N1");
        WaitForForeground(context, qorvex.main, "at start-up");
        CheckOnSolidDiameter(context, qorvex, "at start-up");
        PressKey(context, VK_RETURN, "Enter");
        HWND box = WaitForMessageBox(qorvex.process.info.dwProcessId, keyBound);
        Require(
            context, box != nullptr,
            "no question after Enter; the categories are now \"" + TickedCategories(context, qorvex) + "\"");
        MessageBoxSeen seen = ReadMessageBox(box);
        CheckText(context, "the question's caption", "Ｔ 分類の確認", seen.caption);
        CheckText(context, "the question",
                  "呼び出し元の T3 を、充実成分径 12mm による T1b に変えますか？\n"
                  "「いいえ」なら径だけを確定し、T は T3 のままにします。",
                  seen.text);
        Require(context, std::find(seen.buttons.begin(), seen.buttons.end(), IDNO) != seen.buttons.end(),
                "the question has no No button");
        Require(context, AnswerMessageBox(box, IDNO), "the question did not close on No");
        WaitForText(
            context, "result box after No", [&] { return ResultText(context, qorvex); }, roadSize);
        WaitForText(
            context, "categories after No", [&] { return TickedCategories(context, qorvex); },
            "T1 T1b T3 N1 M0");
        StageByKeysThenEsc(context, qorvex,
                           FiveLines("stage： " + PublishedStage(8, "T3", "N1", "M0") + " , T3, N1, M0",
                                     roadSize, "T: ", "N: ", plainM));
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "after a confirm's message the focus is on the solid diameter", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        TypeDigits(context, "1000");
        PressKey(context, VK_TAB, "Tab");
        TypeDigits(context, "20");
        PressKey(context, VK_RETURN, "Enter");
        CheckText(context, "the message's caption", "？　充実成分径　？",
                  AnswerWithEnter(context, qorvex, "Enter with 1000 and 20").caption);
        CheckOnSolidDiameter(context, qorvex, "after the message");
        CheckText(context, "solid diameter after the message", "1000",
                  EditText(context, qorvex, SolidSizeEditControl));
    });

    RunCase(context, "no key in the result box loses the result or confirms", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        TypeDigits(context, "12");
        PressKey(context, VK_TAB, "Tab");
        TypeDigits(context, "25");
        PressKey(context, VK_RETURN, "Enter");
        WaitForText(
            context, "result box after Enter", [&] { return ResultText(context, qorvex); }, roadSize);
        const std::string result =
            FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0", roadSize,
                      "T: ", plainN, plainM);
        StageByKeysThenEsc(context, qorvex, result);
        // Read-only, it is still painted as a text box: black text on white.
        HWND resultBox = Control(context, qorvex, ResultBoxControl);
        const Area rightOfLines = {"the result box right of its lines", 340, 2, 170, 60};
        ExpectColour(context, resultBox, rightOfLines, IsWhite, 170 * 60, nullptr, "white");
        const Area firstLine = {"the result box's first line", 2, 2, 200, 14};
        ExpectColour(context, resultBox, firstLine, IsBlack, 20, nullptr, "black");
        ExpectColour(context, resultBox, firstLine, IsWhite, 200 * 14 / 2, nullptr, "white");
        // 40 typed over the solid diameter and not confirmed: an Enter that
        // confirmed would make the case T2a.
        BringToFront(context, qorvex.main);
        PressKey(context, {VK_MENU}, 'S', "Alt+S");
        CheckOnSolidDiameter(context, qorvex, "after Alt+S");
        TypeDigits(context, "40");
        const std::string categories = TickedCategories(context, qorvex);
        CheckText(context, "categories before the keys in the result box", "T1 T1b N0 M0", categories);

        // Back past the top strip's nine buttons to the result box. Tab
        // into it selects its whole text, which a key that could type in it
        // would replace.
        HWND lastCategoryBox = CategoryColumn(qorvex).back();
        PressKeyTimes(context, {VK_SHIFT}, VK_TAB, 10, "Shift+Tab");
        WaitForFocus(context, qorvex, resultBox, "ten Shift+Tab from the solid diameter");
        std::string why;
        Require(context, WriteClipboardText("another program's text", why), "", why);
        struct EditingKey {
            std::vector<WORD> modifiers;
            WORD key;
            const char* name;
        };
        const EditingKey editingKeys[] = {
            {{}, VK_RETURN, "Enter"},      {{}, '7', "the digit 7"},
            {{VK_SHIFT}, 'A', "Shift+A"},  {{}, VK_SPACE, "Space"},
            {{}, VK_BACK, "Backspace"},    {{}, VK_DELETE, "Delete"},
            {{VK_CONTROL}, 'X', "Ctrl+X"}, {{VK_SHIFT}, VK_DELETE, "Shift+Delete"},
            {{VK_CONTROL}, 'V', "Ctrl+V"}, {{VK_SHIFT}, VK_INSERT, "Shift+Insert"},
            {{VK_CONTROL}, 'Z', "Ctrl+Z"}, {{VK_CONTROL}, VK_BACK, "Ctrl+Backspace"},
        };
        for (const EditingKey& key : editingKeys) {
            std::string name = std::string(key.name) + " in the result box";
            PressKey(context, key.modifiers, key.key, name);
            // Keys are handled in the order pressed: once Shift+Tab has
            // moved the focus, the key before it has been handled.
            PressKey(context, {VK_SHIFT}, VK_TAB, "Shift+Tab after " + name);
            WaitForFocus(context, qorvex, lastCategoryBox, "Shift+Tab after " + name);
            CheckText(context, "result box after " + name, result, ResultText(context, qorvex));
            PressKey(context, VK_TAB, "Tab back to the result box");
            WaitForFocus(context, qorvex, resultBox, "Tab back to the result box after " + name);
        }
        CheckText(context, "categories after the keys in the result box", categories,
                  TickedCategories(context, qorvex));
        CheckText(context, "solid diameter after the keys in the result box", "40",
                  EditText(context, qorvex, SolidSizeEditControl));

        // The text selected by Tab is copied as from any text box.
        PressKey(context, {VK_CONTROL}, 'C', "Ctrl+C in the result box");
        WaitForText(
            context, "clipboard after Ctrl+C in the result box", [&] { return Clipboard(context); }, result);
        // Tab leaves the result box for the first button of the top strip.
        PressKey(context, VK_TAB, "Tab in the result box");
        WaitForFocus(context, qorvex, Control(context, qorvex, SizePaneButton), "Tab from the result box");
        CheckText(context, "result box after Tab in it", result, ResultText(context, qorvex));
        CloseAndCheckExit(context, qorvex);
    });

    // A hand-over while a case is held asks first. The question comes in
    // front with the keyboard in it: Enter, its default button Yes, answers
    // it without a click, and the main window then has the keyboard.
    RunCase(context, "Enter answers a hand-over's question, in front without a click", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        TypeDigits(context, "12");
        PressKey(context, VK_TAB, "Tab");
        TypeDigits(context, "25");
        PressKey(context, VK_RETURN, "Enter");
        WaitForText(
            context, "result box after Enter", [&] { return ResultText(context, qorvex); }, roadSize);

        // The calling program is in front when it starts the second copy.
        CallerWindow caller;
        BringToFront(context, caller.window);
        RunSecondCopy(context, "/E=9 /C=40 /W=45 /N=N1");
        HWND question = WaitForMessageBox(qorvex.process.info.dwProcessId, keyBound);
        Require(context, question != nullptr, "no question after the hand-over");
        CheckText(context, "caption of the question", "新しい症例", CaptionOf(question));
        WaitForForeground(context, question, "the hand-over's question");
        Require(context, WaitUntil([&] { return IsChild(question, Focus(qorvex)) != 0; }, keyBound),
                "the keyboard focus is on " + DescribeControl(Focus(qorvex)) + ", not in the question");
        PressKey(context, VK_RETURN, "Enter on the hand-over's question");
        Require(context,
                WaitUntil([&] { return !IsWindow(question) || !IsWindowVisible(question); }, keyBound),
                "the hand-over's question is still open after Enter");
        Require(context, WaitForSizes(qorvex, "40", "45", keyBound),
                "the case received is not shown after Enter on the question");
        Check(context, EditionShown(qorvex) == 9, "the case received is not shown in the 9th edition");
        qorvex.edition = 9;
        CheckText(context, "categories of the case received", "N1 M0", TickedCategories(context, qorvex));
        WaitForForeground(context, qorvex.main, "after the question");
        CheckOnSolidDiameter(context, qorvex, "after the question");
        CloseAndCheckExit(context, qorvex);
    });

    // Windows hides the focus rectangle when asked (UIS_SET, or
    // UIS_INITIALIZE after a mouse activation); the main window never lets
    // it: whatever it is asked, what it passes on keeps the focus shown.
    RunCase(context, "the focus stays shown whatever the window is asked", [&] {
        UiStateSeen seen(context);
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        Require(context, WaitUntil([&] { return UiStateSeen::FocusHidden(qorvex.main) != 0; }, keyBound),
                "the hook library saw no UI state change of the main window");
        Check(context, UiStateSeen::FocusHidden(qorvex.main) == 2, "the focus is hidden from the start");
        for (WORD action : {static_cast<WORD>(UIS_SET), static_cast<WORD>(UIS_INITIALIZE)}) {
            std::string name = action == UIS_SET ? "UIS_SET" : "UIS_INITIALIZE";
            DWORD_PTR result = 0;
            Require(context,
                    SendMessageTimeoutA(qorvex.main, WM_CHANGEUISTATE, MAKEWPARAM(action, UISF_HIDEFOCUS), 0,
                                        SMTO_NORMAL, 5000, &result) != 0,
                    "the main window does not answer WM_CHANGEUISTATE " + name);
            Check(context, UiStateSeen::FocusHidden(qorvex.main) == 2,
                  "after WM_CHANGEUISTATE " + name + " with UISF_HIDEFOCUS the focus would be hidden");
        }
        CloseAndCheckExit(context, qorvex);
    });

    // A category box is a check box, not a push button: Enter there runs the
    // confirm of the pane on show, as everywhere but on a push button, and
    // leaves the box as it was.
    RunCase(context, "Enter on a category box confirms the pane on show", [&] {
        Qorvex qorvex;
        StartForKeys(context, qorvex);
        TypeDigits(context, "12");
        PressKey(context, VK_TAB, "Tab");
        TypeDigits(context, "25");
        WaitForText(
            context, "the diameters typed",
            [&] {
                return EditText(context, qorvex, SolidSizeEditControl) + " " +
                       EditText(context, qorvex, WholeSizeEditControl);
            },
            "12 25");
        // Past the nine size boxes to the first category box, TX.
        HWND tx = CategoryBox(context, qorvex, CategoryRow("TX"));
        PressKeyTimes(context, {}, VK_TAB, 10, "Tab");
        WaitForFocus(context, qorvex, tx, "ten Tab from the whole diameter");
        PressKey(context, VK_RETURN, "Enter on the TX box");
        WaitForText(
            context, "result box after Enter on the TX box", [&] { return ResultText(context, qorvex); },
            roadSize);
        CheckText(context, "categories after Enter on the TX box", "T1 T1b N0 M0",
                  TickedCategories(context, qorvex));
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
