package android.view;

public class WindowInsets {
    public static class Type {
        public static int statusBars() { return 1; }
    }
}
