#pragma once
// The numbered message that carries every device request through the core
// library, and its module-addressed form inside the worker threads.

#include <cstdint>
#include <cstring>

// Word 1 of a message.
enum MsgKind : int32_t {
    MsgKindRequest = 0, // an answer is expected; registered under a sequence number
    MsgKindAnswer = 1,  // carries the request's sequence number (word 2) and result (word 3)
    MsgKindNotice = 2,  // nothing is expected back
};

// Source and destination of a ModuleMsg (words 143 and 144).
enum ModuleId : int32_t {
    ModuleLogic = 0,
    ModuleMonitor = 1,
    ModuleDevControl = 2,
    ModulePlayback = 3,
    ModuleConfigure = 4,
    ModuleNone = 5,
    ModuleApplication = 6,
    ModuleLoginDevice = 7,
};

// 143 signed 32-bit words. Words 4-13 are the ten integer parameters; where one
// of them carries a pointer or a native window handle, the full pointer-sized
// value travels in the parameter's wide slot (setPtr/ptr) and the 32-bit word
// keeps its low half. Texts start at word 14 (byte 56) and may fill 512 bytes.
struct RequestMsg {
    static constexpr int kWords = 143;
    static constexpr int kFirstParam = 4;
    static constexpr int kParamCount = 10;
    static constexpr int kTextWord = 14;
    static constexpr int kTextBytes = 512;
    static constexpr int kSecondTextWord = 78; // texts that start half-way in the payload

    int32_t w[kWords];
    intptr_t wide[kParamCount];

    RequestMsg() { clear(); }

    void clear()
    {
        std::memset(w, 0, sizeof(w));
        std::memset(wide, 0, sizeof(wide));
    }

    int32_t number() const { return w[0]; }
    int32_t kind() const { return w[1]; }
    int32_t sequence() const { return w[2]; }
    int32_t result() const { return w[3]; }
    int32_t contextId() const { return w[142]; }

    // Pointer-sized parameter k (4..13).
    void setPtr(int k, intptr_t v)
    {
        if (k < kFirstParam || k >= kFirstParam + kParamCount)
            return;
        wide[k - kFirstParam] = v;
        w[k] = static_cast<int32_t>(v);
    }
    intptr_t ptr(int k) const
    {
        if (k < kFirstParam || k >= kFirstParam + kParamCount)
            return 0;
        return wide[k - kFirstParam];
    }
    template <typename T> void setPointer(int k, T* p) { setPtr(k, reinterpret_cast<intptr_t>(p)); }
    template <typename T> T* pointer(int k) const { return reinterpret_cast<T*>(ptr(k)); }

    // Text at a word of the payload, always NUL-terminated within the payload.
    char* textAt(int word) { return reinterpret_cast<char*>(&w[word]); }
    const char* textAt(int word) const { return reinterpret_cast<const char*>(&w[word]); }
    char* text() { return textAt(kTextWord); }
    const char* text() const { return textAt(kTextWord); }
    // Copies s into the payload from `word` on, cut so that it ends inside the
    // payload (word 141 is the payload's last word).
    void setText(const char* s, int word = kTextWord)
    {
        if (word < kTextWord || word > 141)
            return;
        const size_t room = static_cast<size_t>(142 - word) * 4;
        char* dst = textAt(word);
        std::memset(dst, 0, room);
        if (!s)
            return;
        size_t n = std::strlen(s);
        if (n > room - 1)
            n = room - 1;
        std::memcpy(dst, s, n);
    }
};

// RequestMsg with its source (word 143) and destination (word 144) modules.
struct ModuleMsg : RequestMsg {
    int32_t source = 0;
    int32_t destination = 0;

    ModuleMsg() = default;
    ModuleMsg(const RequestMsg& m, int32_t src, int32_t dst) : RequestMsg(m), source(src), destination(dst) {}

    RequestMsg& request() { return *this; }
    const RequestMsg& request() const { return *this; }
};
