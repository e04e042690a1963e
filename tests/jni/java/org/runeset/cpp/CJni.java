// Test stand-in of the app's bridge class: records what the native side asks for.
package org.runeset.cpp;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class CJni {
    public static final List<Integer> messages = Collections.synchronizedList(new ArrayList<>());
    public static final List<String> logs = Collections.synchronizedList(new ArrayList<>());
    public static final List<String> events = Collections.synchronizedList(new ArrayList<>());

    public static int zenkoGetValue(int key) {
        if (key == 1) return 216;
        if (key == 3) return 4;
        if (key == 13) throw new IllegalStateException("a failing bridge call");
        return -1;
    }

    public static void zenkoSendMessage(int n) { messages.add(n); }

    public static void logString(String text) { logs.add(text); }

    public static void onEventNew(String name, String fields) { events.add(name + "|" + fields); }
}
