package android.view;

public interface Window { View getDecorView(); }
