package app;

import android.content.Intent;
import android.net.Network;
import android.os.Bundle;
import android.view.Display;
import android.view.Window;

/** Stands for the host's activity, and for every service of the device. It notes what it is asked, a line each. */
public class Activity {
    private static final StringBuffer calls = new StringBuffer();
    private static String failing;

    private final Intent intent = new Intent(null, null);
    private CharSequence clipboard;
    private boolean loudspeaker = true;
    private boolean permitted;

    /** Without a record the intent has no extras. A call whose line holds {@code failing} throws. */
    public Activity(String record, String failing) {
        calls.setLength(0);
        Activity.failing = failing;
        if (record == null) return;
        intent.extras = new Bundle();
        intent.extras.data = record;
    }

    static void note(String call) {
        calls.append(call).append('\n');
        if (failing != null && call.contains(failing)) throw new IllegalStateException("out of order 💥");
    }

    public String calls() { return calls.toString(); }

    public Intent getIntent() { return intent; }
    public void halvoBack() { note("halvoBack"); }
    public void halvoAddCoin() { note("halvoAddCoin"); }
    public void onBackClick() { note("onBackClick"); }
    public void initializeSocket() { note("initializeSocket"); }
    public void setDataFromHalvo(String data) { note("setDataFromHalvo " + data + " " + data.length()); }
    public void setHalvoViewOrder(int order) { note("setHalvoViewOrder " + order); }

    public int checkSelfPermission(String name) { return permitted ? 0 : -1; }
    public void requestPermissions(String[] names, int code) {
        note("requestPermissions " + names[0]);
        permitted = true;
    }
    public void setRequestedOrientation(int orientation) { note("setRequestedOrientation " + orientation); }
    public void startActivity(Intent started) { note("startActivity " + started.target); }
    public Window getWindow() { return () -> () -> types -> note("show " + types); }

    public Object getSystemService(String name) { return name.equals(failing) ? null : this; }
    public Display getDefaultDisplay() { return () -> 120; }
    public Network getActiveNetwork() { return "offline".equals(failing) ? null : new Network(); }
    public void vibrate(long milliseconds) { note("vibrate"); }
    public CharSequence getText() { return clipboard; }
    public void setText(CharSequence text) { clipboard = text; }
    public void setSpeakerphoneOn(boolean on) { loudspeaker = on; }
    public boolean isSpeakerphoneOn() { return loudspeaker; }
    public boolean isWiredHeadsetOn() { return true; }
}

class CleverTapEvent {
    static void fireCleverTapEvent(String text) { Activity.note("analytics " + text); }
}

class FirebaseCrashHandle {
    static void logMessage(String text) { Activity.note("crash " + text); }
}

class AudioChat {
    static AudioChat currentActivity = new AudioChat();

    void stopMic() { Activity.note("stopMic"); }
    void Speaker() { Activity.note("Speaker"); }
}
