// The JNI side of the Java part: load hook, the bridge-class calls and the exported entry points.
#include "engine/jni/jni_bridge.h"
#include "game/app/java_bridge.h"

#if defined(ENGINE_HAVE_JNI)

namespace game {
namespace {

constexpr const char* kBridgeClass = "org/runeset/cpp/CJni";

class JniJavaPart : public JavaPart {
public:
    int getValue(int key) override { return engine::jni::callStaticIntInt("zenkoGetValue", key, -1); }
    void sendMessage(int n) override { engine::jni::callStaticVoidInt("zenkoSendMessage", n); }
    void logString(const std::string& text) override { engine::jni::callStaticVoidString("logString", text); }
    void onEventNew(const std::string& name, const std::string& fields) override {
        engine::jni::callStaticVoidString2("onEventNew", name, fields);
    }
};

}  // namespace
}  // namespace game

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    if (engine::jni::onLoad(vm, game::kBridgeClass)) game::setJavaPart(std::make_shared<game::JniJavaPart>());
    return JNI_VERSION_1_6;
}

// The Java part may call the entry points from any thread: they set flags, and a purchase report is
// stored and committed before it returns.
JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_notifyItemBought(JNIEnv*, jclass, jint item) {
    game::java_reports::itemBought(static_cast<int>(item));
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_sendVideoStatus(JNIEnv*, jclass, jint status) {
    game::java_reports::videoStatus(static_cast<int>(status));
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_sendVideoWatched(JNIEnv*, jclass) {
    game::java_reports::videoWatched();
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_sendOfferwallStatus(JNIEnv*, jclass, jint status) {
    game::java_reports::offerwallStatus(static_cast<int>(status));
}

JNIEXPORT void JNICALL Java_org_runeset_cpp_Game_notifyShowOurBigAd(JNIEnv*, jclass) {
    game::java_reports::showOurBigAd();
}

}  // extern "C"

#endif
