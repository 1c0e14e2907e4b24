#pragma once
#include <optional>
#include <string>

namespace eng {

// What the game asks of the device that is not drawing or sound: idle mode, pointer,
// rendering quality, URLs, exit. The app carries the requests out (a window) or only
// records them (headless), and the driver reads them back.
class Platform {
public:
    virtual ~Platform() = default;

    void setKeepAwake(bool on) { keepAwake_ = on; }
    [[nodiscard]] bool keepAwake() const { return keepAwake_; }

    void showPointer(bool shown) {
        pointerShown_ = shown;
        applyPointer(shown);
    }
    [[nodiscard]] bool pointerShown() const { return pointerShown_; }

    // "medium" or "high".
    void setQuality(std::string q) { quality_ = std::move(q); }
    [[nodiscard]] const std::string& quality() const { return quality_; }

    // Opens a page in the device's browser or store; the last one asked is remembered.
    void openUrl(const std::string& url) {
        opened_ = url;
        applyOpenUrl(url);
    }
    [[nodiscard]] const std::optional<std::string>& opened() const { return opened_; }

    // Whether the device has an accelerometer; without one (a desktop, the headless driver) the
    // app stands the arrow keys in for it and a game may say how else to steer.
    void setTiltSensor(bool present) { tiltSensor_ = present; }
    [[nodiscard]] bool tiltSensor() const { return tiltSensor_; }

    // Asks for the window to come to the front; false when the platform refuses.
    virtual bool raiseWindow() { return false; }

    // The game wants to end: the app writes the records and stops after this frame.
    void requestExit() { exitRequested_ = true; }
    [[nodiscard]] bool exitRequested() const { return exitRequested_; }

    void setAppId(std::string id) { appId_ = std::move(id); }
    [[nodiscard]] const std::string& appId() const { return appId_; }

protected:
    virtual void applyPointer(bool /*shown*/) {}
    virtual void applyOpenUrl(const std::string& /*url*/) {}

private:
    bool keepAwake_ = false;
    bool pointerShown_ = true;
    std::string quality_ = "high";
    std::optional<std::string> opened_;
    bool exitRequested_ = false;
    bool tiltSensor_ = false;
    std::string appId_ = "air.com.boutiquehall.game";
};

}  // namespace eng
