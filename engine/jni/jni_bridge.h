// JNI plumbing: the cached JavaVM, thread attach and static calls on one class cached at load.
#pragma once
#include <string>
#include <string_view>

#if defined(ENGINE_HAVE_JNI)
#include <jni.h>
#endif

namespace engine::jni {

#if defined(ENGINE_HAVE_JNI)
// Caches the VM and a global reference to the class (slash-separated name). Call from JNI_OnLoad.
bool onLoad(JavaVM* vm, const char* className);
// The calling thread's environment; attaches the thread (detached again when it ends).
JNIEnv* env();
#endif

bool isLoaded();
// Static calls on the cached class; method ids are looked up once and kept. A missing class or
// method, or a Java exception, is logged and cleared; an int call then answers fallback.
int callStaticIntInt(const char* method, int arg, int fallback);
void callStaticVoidInt(const char* method, int arg);
void callStaticVoidString(const char* method, std::string_view text);
void callStaticVoidString2(const char* method, std::string_view a, std::string_view b);
// Drops the cached VM and class (process reset; a real app never unloads).
void forget();

}  // namespace engine::jni
