package android.content;

import android.net.Uri;
import android.os.Bundle;

public class Intent {
    public Bundle extras;
    public final String target;

    public Intent(String action, Uri uri) { target = action + " " + uri; }
    public Bundle getExtras() { return extras; }
    public boolean hasExtra(String name) { return extras != null && extras.getString(name) != null; }
}
