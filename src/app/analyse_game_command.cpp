#include "app/dialog_numbers.h"
#include "app/yarvo_window.h"

namespace {

constexpr int EditSecondsPerMove = 16;
constexpr const char* AnalyseCaption = "Analyse Game";
// The time per move last chosen, kept per user.
constexpr const char* SecondsKey = "Analysis/SecondsPerMove";
constexpr int DefaultSeconds = 1;
constexpr int MaxSeconds = 600;

// The time per move for Analyse Game, read whole; a bad one is refused by name and the dialog stays.
class TAnalyseGameDialog : public TDialog {
  public:
    TAnalyseGameDialog(TPlatform& platform, int seconds)
        : TDialog("147"), Platform(platform), Seconds(seconds) {}
    void SetupWindow() override { Controls[EditSecondsPerMove].Text = std::to_string(Seconds); }
    bool CanClose() override {
        const TNumberRead read =
            ReadNumberInRange(Controls[EditSecondsPerMove].Text, "Seconds per move", 1, MaxSeconds);
        if (!read.Refusal.empty()) {
            Platform.MessageBox(read.Refusal, AnalyseCaption, TMessageButtons::Ok, TMessageIcon::Warning);
            return false;
        }
        Seconds = read.Value;
        return true;
    }

    TPlatform& Platform;
    int Seconds;
};

int RememberedSeconds(TUserPreferences& preferences) {
    const std::optional<int> seconds = WholeNumber(preferences.ReadText(SecondsKey).value_or(""));
    return seconds && *seconds >= 1 && *seconds <= MaxSeconds ? *seconds : DefaultSeconds;
}

} // namespace

void TYarvoWindow::CmAnalyseGame() {
    TAnalyseGameDialog dialog(Platform, RememberedSeconds(Platform.Preferences()));
    if (Platform.ExecuteDialog(dialog) != IdOk) return;
    Platform.Preferences().WriteText(SecondsKey, std::to_string(dialog.Seconds));
    Game.AnalyseGame(dialog.Seconds * 1000);
    RefreshTitle();
}

// A game of at least one move, while nothing else searches, runs or is set up.
void TYarvoWindow::CeAnalyseGame(TCommandEnabler& ce) {
    ce.Enable(Game.Board().TotalMovesMade() > 0 && !Game.IsSearching() && !Game.IsPondering() &&
              !Game.LongJobRuns() && !Game.InSetup());
}
