package android.view;

public interface View { WindowInsetsController getWindowInsetsController(); }
