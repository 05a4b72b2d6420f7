/*
 * Answers the game's requests by calling into Android's Java classes. A request opens a Java scope
 * for its local references, and usually goes from the activity in gameModule_ to a system service
 * or another object. Device features run inside attempt(), which swallows HostError, so the value
 * set beforehand is the answer when Java fails. Requests made without attempt() let the error
 * reach the caller. Only the module's global reference, the class prefix and the last reachability
 * answer live from one request to the next.
 */
#include "hosts/jni/android_host.h"

#include "platform/base/strings.h"

namespace mg::jni {
namespace {

// Android's own values.
constexpr int kPermissionGranted = 0;
constexpr int kPortrait = 1;
constexpr int kSensorLandscape = 6;

constexpr int kPermissionRequestCode = 0x4D47;
// A jlong because it travels through C varargs to a parameter declared J, where a plain int would
// have the wrong width.
constexpr jlong kVibrationMilliseconds = 200;
// Games ask every frame, and each answer is a call into another process.
constexpr std::chrono::milliseconds kReachabilityLasts{250};

}  // namespace

// The module arrives as a local reference, which dies with the native call, so a global one is
// kept. "com.example.app" becomes the prefix "com/example/app/"; an empty package leaves helper
// names without a prefix.
AndroidHost::AndroidHost(JNIEnv* env, jobject gameModule, std::string_view hostPackage)
    : env_(env),
      gameModule_(env->NewGlobalRef(gameModule)),
      classPrefix_(hostPackage.empty() ? "" : replaceAll(hostPackage, ".", "/") + "/") {}

AndroidHost::~AndroidHost() {
    env_->DeleteGlobalRef(gameModule_);
}

jobject AndroidHost::intent(Java& java) const {
    return java.call<jobject>(activity(java), "getIntent", "()Landroid/content/Intent;");
}

jobject AndroidHost::service(Java& java, std::string_view name) const {
    return java.call<jobject>(activity(java), "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                              java.text(name));
}

// Catches HostError alone; other exceptions pass through. What the errand had already done stays
// done, so callers set their fallback first and let the errand overwrite it.
void AndroidHost::attempt(const std::function<void(Java&)>& errand) const {
    try {
        Java java(env_);
        errand(java);
    } catch (const HostError&) {
        // No such service, or no right to use it: the game goes on without.
    }
}

std::optional<std::string> AndroidHost::extra(std::string_view name) {
    Java java(env_);
    // Null when the intent carries no extras at all, and then the next call throws HostError. A
    // bundle that merely lacks the name gives nullopt.
    const jobject extras = java.call<jobject>(intent(java), "getExtras", "()Landroid/os/Bundle;");
    const jobject value =
        java.call<jobject>(extras, "getString", "(Ljava/lang/String;)Ljava/lang/String;", java.text(name));
    return value ? std::optional(java.toString(value)) : std::nullopt;
}

bool AndroidHost::hasExtra(std::string_view name) {
    Java java(env_);
    return java.call<bool>(intent(java), "hasExtra", "(Ljava/lang/String;)Z", java.text(name));
}

// A bare "show" is called on the activity, and "Helper.show" as a static method of that class in
// the host's package. The signature is built from the arguments: 3 and "a" give
// "(ILjava/lang/String;)V". The Java method must match it exactly and return void, or the lookup
// throws.
void AndroidHost::call(std::string_view method, const std::vector<HostArgument>& arguments) {
    Java java(env_);
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        signature += number ? "I" : "Ljava/lang/String;";
        values.push_back(number ? jvalue{.i = *number} : jvalue{.l = java.text(std::get<std::string>(argument))});
    }
    signature += ")V";

    const std::vector<std::string> path = split(method, '.');
    // Points into path, which has to outlive the calls below.
    const char* name = path.back().c_str();
    if (path.size() == 1) return java.callWith(activity(java), name, signature.c_str(), values);
    const jclass helper = java.findClass(classPrefix_ + path.front());
    // The one helper whose methods are not static.
    if (path.front() == "AudioChat") {
        return java.callWith(java.staticField(helper, "currentActivity"), name, signature.c_str(), values);
    }
    java.callStaticWith(helper, name, signature.c_str(), values);
}

bool AndroidHost::isReachable() {
    const auto now = std::chrono::steady_clock::now();
    if (now < reachableUntil_) return reachable_;
    // Set before asking, so a failed query also waits its turn: after one at 1000 ms, calls until
    // 1250 ms get the stored answer. A failure keeps the previous answer, which is true at the
    // start.
    reachableUntil_ = now + kReachabilityLasts;
    attempt([&](Java& java) {
        // Android gives null when there is no active network, and the pointer turns into false.
        reachable_ = java.call<jobject>(service(java, "connectivity"), "getActiveNetwork", "()Landroid/net/Network;");
    });
    return reachable_;
}

void AndroidHost::vibrate() {
    attempt([&](Java& java) { java.call(service(java, "vibrator"), "vibrate", "(J)V", kVibrationMilliseconds); });
}

std::string AndroidHost::clipboard() {
    std::string text;
    attempt([&](Java& java) {
        // An empty clipboard may give null; toString() then throws, attempt() swallows it, and the
        // text stays empty.
        text = java.toString(java.call<jobject>(service(java, "clipboard"), "getText", "()Ljava/lang/CharSequence;"));
    });
    return text;
}

void AndroidHost::setClipboard(std::string_view text) {
    attempt([&](Java& java) {
        java.call(service(java, "clipboard"), "setText", "(Ljava/lang/CharSequence;)V", java.text(text));
    });
}

void AndroidHost::openUrl(std::string_view url) {
    // Other schemes would start other apps' actions.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return;
    attempt([&](Java& java) {
        const jobject uri = java.callStatic<jobject>(java.findClass("android/net/Uri"), "parse",
                                                     "(Ljava/lang/String;)Landroid/net/Uri;", java.text(url));
        const jobject view =
            java.construct(java.findClass("android/content/Intent"), "(Ljava/lang/String;Landroid/net/Uri;)V",
                           java.text("android.intent.action.VIEW"), uri);
        java.call(activity(java), "startActivity", "(Landroid/content/Intent;)V", view);
    });
}

void AndroidHost::setOrientation(Orientation orientation) {
    // Sensor landscape lets the device be held either way round, while portrait is fixed.
    const int wanted = orientation == Orientation::Portrait ? kPortrait : kSensorLandscape;
    attempt([&](Java& java) { java.call(activity(java), "setRequestedOrientation", "(I)V", wanted); });
}

float AndroidHost::refreshRate() {
    Java java(env_);
    const jobject display =
        java.call<jobject>(service(java, "window"), "getDefaultDisplay", "()Landroid/view/Display;");
    return java.call<float>(display, "getRefreshRate", "()F");
}

void AndroidHost::showStatusBar() {
    Java java(env_);
    const jobject window = java.call<jobject>(activity(java), "getWindow", "()Landroid/view/Window;");
    const jobject view = java.call<jobject>(window, "getDecorView", "()Landroid/view/View;");
    const jobject insets =
        java.call<jobject>(view, "getWindowInsetsController", "()Landroid/view/WindowInsetsController;");
    // JNI names a nested class with a dollar sign, where Java source would write
    // WindowInsets.Type.
    const int statusBars = java.callStatic<int>(java.findClass("android/view/WindowInsets$Type"), "statusBars", "()I");
    java.call(insets, "show", "(I)V", statusBars);
}

bool AndroidHost::hasPermission(std::string_view name) {
    // Stands when the check itself fails, so an unknown state counts as not granted.
    bool granted = false;
    attempt([&](Java& java) {
        granted = java.call<int>(activity(java), "checkSelfPermission", "(Ljava/lang/String;)I", java.text(name)) ==
                  kPermissionGranted;
    });
    return granted;
}

void AndroidHost::requestPermission(std::string_view name) {
    attempt([&](Java& java) {
        // Returns before the user has decided; hasPermission() tells the outcome later.
        java.call(activity(java), "requestPermissions", "([Ljava/lang/String;I)V", java.textArray(name),
                  kPermissionRequestCode);
    });
}

void AndroidHost::setLoudspeaker(bool on) {
    attempt([&](Java& java) { java.call(service(java, "audio"), "setSpeakerphoneOn", "(Z)V", on); });
}

bool AndroidHost::isLoudspeakerOn() {
    // If the audio service cannot answer, the loudspeaker counts as on, whereas a headset counts
    // as absent.
    bool on = true;
    attempt([&](Java& java) { on = java.call<bool>(service(java, "audio"), "isSpeakerphoneOn", "()Z"); });
    return on;
}

bool AndroidHost::isHeadsetPluggedIn() {
    bool plugged = false;
    attempt([&](Java& java) { plugged = java.call<bool>(service(java, "audio"), "isWiredHeadsetOn", "()Z"); });
    return plugged;
}

}  // namespace mg::jni
