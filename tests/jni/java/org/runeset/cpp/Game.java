// Test driver of the JNI road: loads the native library and calls its entry points from other threads.
package org.runeset.cpp;

public class Game {
    public static native void notifyItemBought(int item);
    public static native void sendVideoStatus(int status);
    public static native void sendVideoWatched();
    public static native void sendOfferwallStatus(int status);
    public static native void notifyShowOurBigAd();

    // Hooks of the test library only.
    static native void testSetUp();
    static native void testRequestVideo(int kind);
    static native int testTakeWatchedVideo();
    static native int testPurchaseCount(int item);
    static native int testJavaIntSetting(int key);
    static native boolean testVideoReady();
    static native void testSendFromNativeThread(int n);
    static native void testAnalytics(String name, String fields);

    private static int passed = 0, failed = 0;

    private static void check(boolean ok, String what) {
        if (ok) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what);
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        testSetUp();

        testRequestVideo(4);
        check(CJni.messages.contains(8), "a video request sends zenkoSendMessage(8)");

        Thread reporter = new Thread(() -> {
            sendVideoStatus(1);
            for (int i = 0; i < 100; i++) notifyItemBought(3);
            sendOfferwallStatus(1);
            notifyShowOurBigAd();
            sendVideoWatched();
        });
        reporter.start();
        reporter.join();

        check(testVideoReady(), "video status 1 sets the ready flag");
        check(testTakeWatchedVideo() == 4, "the watched report pays the stored request kind");
        check(testTakeWatchedVideo() == -1, "a second poll pays nothing");
        check(testPurchaseCount(3) == 100, "each purchase report raises its counter once, before it returns");

        check(testJavaIntSetting(1) == 216, "zenkoGetValue answers");
        check(testJavaIntSetting(13) == -1, "a throwing bridge call answers -1");

        testSendFromNativeThread(51);
        check(CJni.messages.contains(51), "a native thread attaches and sends");

        testAnalytics("game_install", "lang@0#screen1555 \u00e9\u4e2d");
        check(CJni.events.contains("game_install|lang@0#screen1555 \u00e9\u4e2d"), "analytics reach onEventNew");

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
