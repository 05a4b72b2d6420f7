package android.view;

public interface Display { float getRefreshRate(); }
