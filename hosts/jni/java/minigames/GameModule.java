package minigames;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * One session of the mini-games, from the launch record in the activity's intent until the player leaves.
 *
 * <p>The thread that makes it also calls {@link #frame}, {@link #draw} and {@link #close}, and gets the module's calls
 * into the host. Everything else may be called on any thread, and takes effect with the next frame.
 */
public final class GameModule implements AutoCloseable {
    /** In the order of the module's own list, platform/scene/keyboard.h. */
    public enum Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, PASTE, SELECT_ALL, BACK }

    static {
        System.loadLibrary("minigames");
    }

    /** Read afresh for every call into the host: set it when the activity has been made anew. */
    public volatile Object currentActivity;

    // What the module wishes of the host's view. Written by the native side.
    private volatile int frameRate = 60;
    private volatile boolean keepAwake;
    private volatile boolean keyboardShown;

    private final Thread owner = Thread.currentThread();
    private final Queue<Runnable> input = new ConcurrentLinkedQueue<>();
    private long session;
    private boolean busy;
    private boolean closed;

    /**
     * @param settings a JSON object, see docs/embedding.md
     * @param dataPath a folder that lasts, for preferences and stored bundles
     * @param builtinPath the folder of the built-in bundles and fonts
     * @throws IllegalArgumentException for bad settings or missing built-in content
     */
    public GameModule(Object activity, String settings, String dataPath, String builtinPath, int width, int height) {
        currentActivity = activity;
        session = nativeOpen(settings, dataPath, builtinPath, width, height);
    }

    /** Runs one frame, {@code seconds} after the last. False once the module has quit. */
    public boolean frame(float seconds) {
        if (!enter()) return false;
        try {
            for (Runnable event; (event = input.poll()) != null; ) event.run();
            return nativeFrame(session, seconds) && !closed;
        } finally {
            leave();
        }
    }

    /** Shows the last frame. False when there was nothing to draw on; the log says why. */
    public boolean draw() {
        if (!enter()) return false;
        try {
            return nativeDraw(session);
        } finally {
            leave();
        }
    }

    /** Waits briefly for the last events to reach the server. From inside a host call, it ends with that frame. */
    @Override
    public void close() {
        checkThread();
        closed = true;
        if (!busy) leave();
    }

    // Pixels from the top left.
    public void pointerDown(float x, float y) { input.add(() -> nativePointerDown(session, x, y)); }
    public void pointerMove(float x, float y) { input.add(() -> nativePointerMove(session, x, y)); }
    public void pointerUp(float x, float y) { input.add(() -> nativePointerUp(session, x, y)); }
    public void resize(int width, int height) { input.add(() -> nativeResize(session, width, height)); }

    public void typeText(String text) { input.add(() -> nativeTypeText(session, text)); }
    public void pressKey(Key key) {
        int code = key.ordinal();
        input.add(() -> nativePressKey(session, code));
    }

    /** Run one more frame after pausing, so that the game can tell its server. */
    public void setPaused(boolean paused) { input.add(() -> nativeSetPaused(session, paused)); }

    /** A message into the module, such as "wiredHeadphone". */
    public void message(String method, String text) { input.add(() -> nativeMessage(session, method, text)); }

    public int frameRate() { return frameRate; }
    public boolean keepsAwake() { return keepAwake; }
    public boolean wantsKeyboard() { return keyboardShown; }

    private boolean enter() {
        checkThread();
        if (busy) throw new IllegalStateException("called from inside a frame");
        busy = !closed;
        return busy;
    }

    private void leave() {
        busy = false;
        if (!closed || session == 0) return;
        long ending = session;
        session = 0;
        nativeClose(ending);
    }

    private void checkThread() {
        if (Thread.currentThread() != owner) throw new IllegalStateException("not the thread that made the module");
    }

    private native long nativeOpen(String settings, String dataPath, String builtinPath, int width, int height);
    private static native void nativeClose(long session);
    private static native boolean nativeFrame(long session, float seconds);
    private static native boolean nativeDraw(long session);
    private static native void nativePointerDown(long session, float x, float y);
    private static native void nativePointerMove(long session, float x, float y);
    private static native void nativePointerUp(long session, float x, float y);
    private static native void nativeResize(long session, int width, int height);
    private static native void nativeTypeText(long session, String text);
    private static native void nativePressKey(long session, int key);
    private static native void nativeSetPaused(long session, boolean paused);
    private static native void nativeMessage(long session, String method, String text);
}
