/*
 * Gives controls a name that accessibility clients can read, by subclassing them.
 * AnswerForScreenReaders hangs a record on the control as a window property and puts
 * AccessibleControlProcedure in front of the control's own procedure. When a client asks for the
 * client object with WM_GETOBJECT, that procedure wraps the system's standard object in a
 * ControlObject, which adds the name and the tick and forwards the rest. The record lives until
 * WM_NCDESTROY; the system functions are looked up once, at the first request.
 */
#include "panes/accessible_win32.h"

#include <oleacc.h>

#include <vector>

namespace qorvex {

namespace {

// Defined here: with a static link, uuid's IID_IAccessible is taken from
// oleacc's import library instead, and every query for it then fails.
const IID accessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Setting, finding and removing the record must all use this same string.
const char* const controlProperty = "QorvexAccessibleControl";

typedef HRESULT(WINAPI* CreateStdAccessibleObjectFunction)(HWND, LONG, REFIID, void**);
typedef LRESULT(WINAPI* LresultFromObjectFunction)(REFIID, WPARAM, LPUNKNOWN);
typedef BSTR(WINAPI* SysAllocStringFunction)(const OLECHAR*);
typedef HRESULT(WINAPI* InitializeComFunction)(LPVOID, DWORD);
typedef void (*AnyFunction)();

// oleacc and oleaut32, loaded when a client first asks, so that a start
// costs nothing and the program imports only the system's usual DLLs.
struct Accessibility {
    bool tried;
    CreateStdAccessibleObjectFunction createStandardObject;
    LresultFromObjectFunction resultFromObject;
    SysAllocStringFunction allocateString;
};

Accessibility accessibility = {false, NULL, NULL, NULL};

// Null when the library or the function is missing. The module is not freed here, so that the
// pointer stays usable for the rest of the run.
AnyFunction functionOf(const char* library, const char* name) {
    HMODULE module = LoadLibraryA(library);
    return module ? reinterpret_cast<AnyFunction>(GetProcAddress(module, name)) : NULL;
}

const Accessibility& loadedAccessibility() {
    if (!accessibility.tried) {
        // Set before the loading, so a failed load is not repeated at each request; the pointers
        // it could not fill stay null.
        accessibility.tried = true;
        // The object crosses to the client's process through COM, which this
        // thread, the windows' own, joins once as a single apartment.
        InitializeComFunction initializeCom =
            reinterpret_cast<InitializeComFunction>(functionOf("ole32.dll", "CoInitializeEx"));
        if (initializeCom) initializeCom(NULL, COINIT_APARTMENTTHREADED);
        accessibility.createStandardObject = reinterpret_cast<CreateStdAccessibleObjectFunction>(
            functionOf("oleacc.dll", "CreateStdAccessibleObject"));
        accessibility.resultFromObject =
            reinterpret_cast<LresultFromObjectFunction>(functionOf("oleacc.dll", "LresultFromObject"));
        accessibility.allocateString =
            reinterpret_cast<SysAllocStringFunction>(functionOf("oleaut32.dll", "SysAllocString"));
    }
    return accessibility;
}

// What the subclassed control keeps: its own procedure and its name.
struct AccessibleControl {
    // Gets every message not answered here, and is put back when the control goes.
    WNDPROC original;
    Text name;
};

// The type is checked first, because lVal has a meaning only in a VT_I4 variant.
bool isSelf(VARIANT child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The standard object of the control, its name and (for a box) its tick
// given by the program; every other question goes to the standard object.
class ControlObject : public IAccessible {
public:
    // Starts with one reference, which belongs to the maker. The caller's reference to the
    // standard object is taken over without an AddRef, and the destructor releases it. The object
    // has a name of its own because a client may hold it longer than the control's record lives.
    ControlObject(IAccessible* standard, HWND control, const Text& name)
        : references(1), standard(standard), control(control), name(name) {}
    virtual ~ControlObject() { standard->Release(); }

    STDMETHODIMP QueryInterface(REFIID interfaceId, void** object) {
        if (!object) return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three.
        if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IDispatch) ||
            IsEqualIID(interfaceId, accessibleInterface)) {
            *object = static_cast<IAccessible*>(this);
            // Under COM's rules a pointer handed out carries a reference, which the receiver
            // releases.
            AddRef();
            return S_OK;
        }
        *object = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() { return InterlockedIncrement(&references); }
    STDMETHODIMP_(ULONG) Release() {
        // The count is kept in a local, since the member is gone once the object has deleted
        // itself.
        LONG left = InterlockedDecrement(&references);
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) { return standard->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
        return standard->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
        return standard->GetIDsOfNames(interfaceId, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID interfaceId, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
        return standard->Invoke(id, interfaceId, locale, flags, parameters, result, exception, argumentError);
    }

    STDMETHODIMP get_accParent(IDispatch** parent) { return standard->get_accParent(parent); }
    STDMETHODIMP get_accChildCount(long* count) { return standard->get_accChildCount(count); }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) {
        return standard->get_accChild(child, object);
    }
    STDMETHODIMP get_accName(VARIANT child, BSTR* result) {
        if (!result) return E_POINTER;
        // Questions about an element inside the control, or about a control with an empty name,
        // get the standard answer.
        if (!isSelf(child) || name.empty()) return standard->get_accName(child, result);
        *result = NULL;
        // This first call only measures. The byte count is passed, so the result leaves out the
        // terminating null: one double-byte character and one ASCII letter are 3 bytes, give a
        // length of 2, and need 3 elements below.
        int length = MultiByteToWideChar(932, 0, name.data(), static_cast<int>(name.size()), NULL, 0);
        if (length <= 0) return E_FAIL;
        // With its terminating null.
        std::vector<OLECHAR> wide(static_cast<size_t>(length) + 1, 0);
        MultiByteToWideChar(932, 0, name.data(), static_cast<int>(name.size()), &wide[0], length);
        // The client frees the name as a BSTR, so it must come from the system's own allocator.
        SysAllocStringFunction allocate = loadedAccessibility().allocateString;
        *result = allocate ? allocate(&wide[0]) : NULL;
        return *result ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) { return standard->get_accValue(child, value); }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) {
        return standard->get_accDescription(child, description);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) { return standard->get_accRole(child, role); }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) {
        HRESULT result = standard->get_accState(child, state);
        // The tick is added to the bits the standard object reported, so focus and the other
        // states are kept.
        if (SUCCEEDED(result) && isSelf(child) && state->vt == VT_I4 && isBox() &&
            SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            state->lVal |= STATE_SYSTEM_CHECKED;
        return result;
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) { return standard->get_accHelp(child, help); }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
        return standard->get_accHelpTopic(file, child, topic);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
        return standard->get_accKeyboardShortcut(child, shortcut);
    }
    STDMETHODIMP get_accFocus(VARIANT* focus) { return standard->get_accFocus(focus); }
    STDMETHODIMP get_accSelection(VARIANT* selection) { return standard->get_accSelection(selection); }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) {
        return standard->get_accDefaultAction(child, action);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) { return standard->accSelect(flags, child); }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
        return standard->accLocation(left, top, width, height, child);
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) {
        return standard->accNavigate(direction, start, end);
    }
    STDMETHODIMP accHitTest(long left, long top, VARIANT* child) {
        return standard->accHitTest(left, top, child);
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) { return standard->accDoDefaultAction(child); }
    STDMETHODIMP put_accName(VARIANT child, BSTR newName) { return standard->put_accName(child, newName); }
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) { return standard->put_accValue(child, value); }

private:
    // Declared without a body to forbid copies: a second object would release the same standard
    // object again.
    ControlObject(const ControlObject&);
    ControlObject& operator=(const ControlObject&);
    // A check box of the lists; a push button is never ticked.
    bool isBox() const {
        // The mask strips the other style bits: BS_AUTOCHECKBOX with BS_LEFTTEXT is 0x23, and
        // masked with 0x0F it is 3, BS_AUTOCHECKBOX again.
        LONG_PTR kind = GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK;
        char className[16] = "";
        GetClassNameA(control, className, sizeof(className));
        // The same style bits mean something else in other window classes, so the class must match
        // too. A class name too long for the buffer is cut short and does not match.
        return lstrcmpiA(className, "BUTTON") == 0 && (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX);
    }
    LONG references;
    IAccessible* standard;
    HWND control;
    Text name;
};

// The client object of the control, handed over; 0 when it cannot be made,
// and the control's own procedure answers instead.
LRESULT ClientObject(HWND control, WPARAM wParam, const Text& name) {
    const Accessibility& loaded = loadedAccessibility();
    // Checked before anything is made, so there is nothing to release on this return.
    if (!loaded.createStandardObject || !loaded.resultFromObject || !loaded.allocateString) return 0;
    IAccessible* standard = NULL;
    if (FAILED(loaded.createStandardObject(control, OBJID_CLIENT, accessibleInterface,
                                           reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    // From here the standard object belongs to the new object and must not be released separately.
    ControlObject* object = new ControlObject(standard, control, name);
    LRESULT result = loaded.resultFromObject(accessibleInterface, wParam, object);
    // Gives up the maker's reference. A successful LresultFromObject holds its own for the client;
    // after a failure this release deletes the object and, with it, the standard one.
    object->Release();
    // Failures come back as negative error codes, which must not reach the client as an answer.
    return result > 0 ? result : 0;
}

LRESULT CALLBACK AccessibleControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    AccessibleControl* kept = static_cast<AccessibleControl*>(GetPropA(control, controlProperty));
    if (!kept) return DefWindowProcA(control, message, wParam, lParam);
    // Copied out because WM_NCDESTROY deletes the record before the final call below needs the
    // procedure.
    WNDPROC original = kept->original;
    switch (message) {
        case WM_GETOBJECT:
            // Only the low 32 bits are compared: OBJID_CLIENT is negative, and on 64-bit Windows
            // the upper half of lParam may or may not carry its sign.
            if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
                LRESULT result = ClientObject(control, wParam, kept->name);
                if (result) return result;
            }
            break;
        // The last message a window gets. The property goes before the record is deleted, so no
        // lookup can find a dead pointer, and the original procedure still sees the message.
        case WM_NCDESTROY:
            RemovePropA(control, controlProperty);
            SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            delete kept;
            break;
    }
    return CallWindowProcA(original, control, message, wParam, lParam);
}

}  // namespace

void AnswerForScreenReaders(HWND control, const Text& name) {
    if (!control) return;
    AccessibleControl* kept = static_cast<AccessibleControl*>(GetPropA(control, controlProperty));
    // A repeated call only changes the name. Subclassing again would save this file's procedure as
    // the original, and it would then call itself without end. Objects clients already hold keep
    // the former name.
    if (kept) {
        kept->name = name;
        return;
    }
    kept = new AccessibleControl;
    kept->name = name;
    kept->original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC));
    // The property must be in place before the procedure is swapped, as the procedure finds its
    // record through it. If it cannot be set, the control stays as it was.
    if (!SetPropA(control, controlProperty, kept)) {
        delete kept;
        return;
    }
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AccessibleControlProcedure));
}

}  // namespace qorvex
