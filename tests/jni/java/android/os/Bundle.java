package android.os;

public class Bundle {
    public String data;

    public String getString(String key) { return key.equals("data") ? data : null; }
}
