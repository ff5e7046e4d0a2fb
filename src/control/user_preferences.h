#pragma once
#include <map>
#include <optional>
#include <string>

// The user's own preferences beyond the options file: named switches and texts kept per user by the
// platform (a settings file in the user's configuration folder for the window), never in the options file.
class TUserPreferences {
  public:
    virtual ~TUserPreferences() = default;
    // The stored value, or nothing when the key is absent or holds no switch.
    virtual std::optional<bool> ReadSwitch(const std::string& key) const = 0;
    virtual void WriteSwitch(const std::string& key, bool on) = 0;
    // The stored text, or nothing when the key is absent.
    virtual std::optional<std::string> ReadText(const std::string& key) const = 0;
    // An empty text removes the key.
    virtual void WriteText(const std::string& key, const std::string& text) = 0;
};

// Preferences that last as long as the process: engine mode and the tests.
class TMemoryPreferences : public TUserPreferences {
  public:
    std::optional<bool> ReadSwitch(const std::string& key) const override {
        const auto found = Switches.find(key);
        if (found == Switches.end()) return std::nullopt;
        return found->second;
    }
    void WriteSwitch(const std::string& key, bool on) override { Switches[key] = on; }
    std::optional<std::string> ReadText(const std::string& key) const override {
        const auto found = Texts.find(key);
        if (found == Texts.end()) return std::nullopt;
        return found->second;
    }
    void WriteText(const std::string& key, const std::string& text) override {
        if (text.empty())
            Texts.erase(key);
        else
            Texts[key] = text;
    }

    std::map<std::string, bool> Switches;
    std::map<std::string, std::string> Texts;
};
