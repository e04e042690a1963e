// JNI plumbing over the JDK's jni.h; without it every call does nothing.
#include "engine/jni/jni_bridge.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/platform/log.h"

namespace engine::jni {

#if defined(ENGINE_HAVE_JNI)
namespace {

// Written at load under gMutex, read by every call from any thread: atomic, read once per call.
std::atomic<JavaVM*> gVm{nullptr};
// Global reference to the class the static calls run on. A local reference from FindClass would be
// valid only on the loading thread and until that native call returns.
std::atomic<jclass> gClass{nullptr};
// Guards gMethods, which calls on several threads look up and fill.
std::mutex gMutex;
std::unordered_map<std::string, jmethodID> gMethods;  // "name(sig)" -> id, null when missing

// Detaches a thread that this plumbing attached, when the thread ends.
struct Attachment {
    // Set by env() when it attached the thread itself, so a thread attached by other code is not
    // detached here.
    bool attached = false;
    ~Attachment() {
        // An attached thread must detach before it ends. The VM is read afresh because forget()
        // may have nulled it, and then nothing is detached.
        if (JavaVM* vm = gVm.load(); attached && vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment tAttachment;

// Misses are stored too, as null, so a missing method costs one lookup and one warning until
// onLoad() or forget() empties the map.
jmethodID method(JNIEnv* e, jclass cls, const char* name, const char* sig) {
    // The signature is part of the key so that overloads stay apart: "show" with "(I)V" becomes
    // "show(I)V".
    std::string key = std::string(name) + sig;
    std::lock_guard<std::mutex> l(gMutex);
    auto it = gMethods.find(key);
    if (it != gMethods.end()) return it->second;
    jmethodID id = cls ? e->GetStaticMethodID(cls, name, sig) : nullptr;
    // A failed lookup leaves a Java exception pending, and most JNI calls are forbidden until it
    // is cleared.
    if (e->ExceptionCheck()) e->ExceptionClear();
    if (!id) ENGINE_LOG_WARN("java method missing: %s%s", name, sig);
    gMethods[key] = id;
    return id;
}

// Runs after a Java call, and tells the caller whether the result may be used.
bool clearException(JNIEnv* e, const char* name) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionClear();
    ENGINE_LOG_WARN("java method %s threw; ignored", name);
    return true;
}

// UTF-8 to a Java string through UTF-16, so any input (even invalid UTF-8) is safe.
jstring newString(JNIEnv* e, std::string_view s) {
    std::u16string u;
    // Enough for any input: one byte gives at most one UTF-16 unit, and four bytes give at most
    // two.
    u.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        // The top bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A stray continuation byte matches none of them and gets length 0.
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 6) { len = 2; cp = c & 0x1F; }
        else if ((c >> 4) == 14) { len = 3; cp = c & 0x0F; }
        else if ((c >> 3) == 30) { len = 4; cp = c & 0x07; }
        else len = 0;
        // For a bad lead byte or a sequence cut off by the end, only one byte is consumed; the
        // bytes after it are decoded on their own.
        if (len == 0 || i + len > s.size()) {
            cp = 0xFFFD;
            len = 1;
        } else {
            for (std::size_t k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                // Resumes at the byte that broke the sequence, so it is not lost: E2 41 gives one
                // U+FFFD, then 'A'.
                if ((cc >> 6) != 2) { cp = 0xFFFD; len = k; break; }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D
            // and lower bits 0x200 give DE00.
            cp -= 0x10000;
            u.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            u.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            u.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    // jsize is 32-bit: a longer text would wrap to a wrong (even negative) length.
    if (u.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        ENGINE_LOG_ERROR("java string of %zu units refused: longer than a Java string can be", u.size());
        return nullptr;
    }
    return e->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

}  // namespace

bool onLoad(JavaVM* vm, const char* className) {
    // Must come first, since env() reads gVm. If the class is then missing, gVm stays set, which
    // is why isLoaded() checks both.
    gVm = vm;
    JNIEnv* e = env();
    if (!e) return false;
    jclass local = e->FindClass(className);
    if (!local || e->ExceptionCheck()) {
        if (e->ExceptionCheck()) e->ExceptionClear();
        ENGINE_LOG_ERROR("java class missing: %s", className);
        return false;
    }
    std::lock_guard<std::mutex> l(gMutex);
    // A repeated load swaps in the new class and frees the old reference.
    if (jclass old = gClass.exchange(static_cast<jclass>(e->NewGlobalRef(local)))) e->DeleteGlobalRef(old);
    e->DeleteLocalRef(local);
    // Method ids belong to the class they were looked up on, so the old ones, and the remembered
    // misses, must go.
    gMethods.clear();
    return true;
}

JNIEnv* env() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    JNIEnv* e = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (rc == JNI_OK) return e;
    if (rc == JNI_EDETACHED && vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) {
        // Marks this thread so that its Attachment detaches it at thread exit.
        tAttachment.attached = true;
        return e;
    }
    ENGINE_LOG_ERROR("cannot attach thread to the Java VM");
    return nullptr;
}

bool isLoaded() { return gVm.load() && gClass.load(); }

int callStaticIntInt(const char* name, int arg, int fallback) {
    JNIEnv* e = env();
    jclass cls = gClass.load();
    if (!e || !cls) return fallback;
    jmethodID id = method(e, cls, name, "(I)I");
    if (!id) return fallback;
    jint r = e->CallStaticIntMethod(cls, id, static_cast<jint>(arg));
    // After an exception r has no meaning, so the check decides before r is used.
    return clearException(e, name) ? fallback : static_cast<int>(r);
}

void callStaticVoidInt(const char* name, int arg) {
    JNIEnv* e = env();
    jclass cls = gClass.load();
    if (!e || !cls) return;
    jmethodID id = method(e, cls, name, "(I)V");
    if (!id) return;
    e->CallStaticVoidMethod(cls, id, static_cast<jint>(arg));
    clearException(e, name);
}

void callStaticVoidString(const char* name, std::string_view text) {
    JNIEnv* e = env();
    jclass cls = gClass.load();
    if (!e || !cls) return;
    jmethodID id = method(e, cls, name, "(Ljava/lang/String;)V");
    if (!id) return;
    jstring s = newString(e, text);
    // Null comes either from a refused length, with no exception, or from a failed NewString, with
    // one pending; clearException copes with both.
    if (!s) { clearException(e, name); return; }
    e->CallStaticVoidMethod(cls, id, s);
    clearException(e, name);
    // A thread attached from native code has no Java frame whose return frees local references;
    // without this they would pile up until it detaches.
    e->DeleteLocalRef(s);
}

void callStaticVoidString2(const char* name, std::string_view a, std::string_view b) {
    JNIEnv* e = env();
    jclass cls = gClass.load();
    if (!e || !cls) return;
    jmethodID id = method(e, cls, name, "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!id) return;
    jstring sa = newString(e, a);
    jstring sb = newString(e, b);
    // Java is called only with both strings made; whichever one exists is still released below.
    if (sa && sb) e->CallStaticVoidMethod(cls, id, sa, sb);
    clearException(e, name);
    if (sa) e->DeleteLocalRef(sa);
    if (sb) e->DeleteLocalRef(sb);
}

void forget() {
    std::lock_guard<std::mutex> l(gMutex);
    gMethods.clear();
    gClass = nullptr;  // the global reference dies with the VM
    gVm = nullptr;
}

#else

bool isLoaded() { return false; }
int callStaticIntInt(const char*, int, int fallback) { return fallback; }
void callStaticVoidInt(const char*, int) {}
void callStaticVoidString(const char*, std::string_view) {}
void callStaticVoidString2(const char*, std::string_view, std::string_view) {}
void forget() {}

#endif

}  // namespace engine::jni
