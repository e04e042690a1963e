// Native hooks that only the JNI road test's library exports, so the Java driver can steer the game.
#include <jni.h>

#include <string>
#include <thread>

#include "engine/platform/settings.h"
#include "game/app/java_bridge.h"

namespace {
// Copies the characters before handing them back, since they belong to the VM. GetStringUTFChars
// gives null when it fails; the result is then an empty string and there is nothing to release.
std::string utf8(JNIEnv* env, jstring s) {
    const char* c = env->GetStringUTFChars(s, nullptr);
    std::string out = c ? c : "";
    if (c) env->ReleaseStringUTFChars(s, c);
    return out;
}
}  // namespace

extern "C" {

// Opens the store in memory, so no file is touched, and clears it so that counters from an earlier
// test do not carry over.
JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_testSetUp(JNIEnv*, jclass) {
    engine::Settings::instance().open(":memory:");
    engine::Settings::instance().clearAll();
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_testRequestVideo(JNIEnv*, jclass, jint kind) {
    game::requestRewardedVideo(kind);
}

JNIEXPORT jint JNICALL Java_org_runeset_cpp_Game_testTakeWatchedVideo(JNIEnv*, jclass) {
    return game::takeWatchedVideo();
}

// An item with no stored counter reads as 0.
JNIEXPORT jint JNICALL Java_org_runeset_cpp_Game_testPurchaseCount(JNIEnv*, jclass, jint item) {
    return engine::Settings::instance().getInt(game::purchaseCounterKey(item), 0);
}

JNIEXPORT jint JNICALL Java_org_runeset_cpp_Game_testJavaIntSetting(JNIEnv*, jclass, jint key) {
    return game::javaIntSetting(key);
}

JNIEXPORT jboolean JNICALL Java_org_runeset_cpp_Game_testVideoReady(JNIEnv*, jclass) {
    return game::isRewardedVideoReady() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_testSendFromNativeThread(JNIEnv*, jclass, jint n) {
    // A new std::thread is not attached to the VM, so this checks sending from a thread without a
    // JNIEnv of its own. The join makes the call return after the send has finished.
    std::thread([n] { game::sendJavaMessage(n); }).join();
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_testAnalytics(JNIEnv* env, jclass, jstring name, jstring fields) {
    game::onEventNew(utf8(env, name), utf8(env, fields));
}

}  // extern "C"
