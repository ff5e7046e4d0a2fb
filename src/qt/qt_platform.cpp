#include "qt/qt_platform.h"

#include "app/program_version.h"
#include "qt/game_list_dialog.h"
#include "qt/menu_builder.h"
#include "qt/resource_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace {
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::StandardButtons QtButtons(TMessageButtons buttons) {
    switch (buttons) {
    case TMessageButtons::Ok: return QMessageBox::Ok;
    case TMessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case TMessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TMessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Information: return QMessageBox::Information;
    case TMessageIcon::Warning: return QMessageBox::Warning;
    case TMessageIcon::Question: return QMessageBox::Question;
    case TMessageIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Qt sizes a box to its text and leaves little room beside the caption, where a window manager sets an
// icon and three buttons and shortens a caption that does not fit ("G...er"). A spacer across the box
// keeps it as wide as the caption in bold with room for eight lines' height of those beside it.
void MakeRoomForCaption(QMessageBox& box) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
}

// A box closed without a button (Esc, the close box) answers as its way out: Cancel, else No, else OK.
int Answer(int clicked, TMessageButtons buttons) {
    switch (clicked) {
    case QMessageBox::Ok: return IdOk;
    case QMessageBox::Cancel: return IdCancel;
    case QMessageBox::Yes: return IdYes;
    case QMessageBox::No: return IdNo;
    default: break;
    }
    if (buttons == TMessageButtons::YesNo) return IdNo;
    return buttons == TMessageButtons::Ok ? IdOk : IdCancel;
}

std::vector<std::string> SplitBars(const std::vector<std::string>& filters) {
    std::vector<std::string> parts;
    for (const std::string& filter : filters) {
        size_t start = 0;
        for (size_t bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
            parts.push_back(filter.substr(start, bar - start));
            start = bar + 1;
        }
        if (start < filter.size()) parts.push_back(filter.substr(start));
    }
    return parts;
}

// "*.pgn;*.yar" as the blank-separated list Qt reads.
QString QtPatterns(const std::string& patterns) {
    return FromUtf8(patterns).split(';', Qt::SkipEmptyParts).join(' ');
}
} // namespace

QStringList QtNameFilters(const std::vector<std::string>& filters) {
    std::vector<std::string> parts = SplitBars(filters);
    QStringList names;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString description = FromUtf8(parts[i]);
        QString patterns = QtPatterns(parts[i + 1]);
        if (description.endsWith('(' + patterns + ')'))
            names << description;
        else
            names << description + " (" + patterns + ')';
    }
    return names;
}

TQtPlatform::TQtPlatform(const TResourceSet& resources)
    : Resources(resources),
      MainWindow(std::make_unique<TQtMainWindow>(resources, &UserPreferences.Settings())) {}

TQtPlatform::~TQtPlatform() {
    Timers.clear();
}

void TQtPlatform::SetEvents(TWindowEvents* events) {
    Events = events;
    MainWindow->SetEvents(events);
}

void TQtPlatform::SetTimerClient(TTimerClient* client) {
    TimerClient = client;
}

long TQtPlatform::TickCount() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QWidget* TQtPlatform::DialogParent() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : MainWindow.get();
}

int TQtPlatform::MessageBox(const std::string& text, const std::string& caption, TMessageButtons buttons,
                            TMessageIcon icon) {
    QMessageBox box(QtIcon(icon), FromUtf8(caption), FromUtf8(text), QtButtons(buttons), DialogParent());
    MakeRoomForCaption(box);
    return Answer(box.exec(), buttons);
}

int TQtPlatform::ExecuteDialog(TDialog& dialog) {
    const TDialogResource* resource = Resources.FindDialog(dialog.ResourceName);
    if (!resource) {
        std::cerr << "No dialog resource named " << dialog.ResourceName << '\n';
        return IdCancel;
    }
    TResourceDialog shown(*resource, DialogParent());
    return shown.Execute(dialog);
}

std::vector<std::string> TQtPlatform::RunFileDialog(const TFileRequest& request, bool several) {
    QFileDialog chooser(DialogParent(), FromUtf8(request.Title),
                        DialogFolder.isEmpty() ? QDir::currentPath() : DialogFolder);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setOption(QFileDialog::DontConfirmOverwrite);
    chooser.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.Save)
        chooser.setFileMode(QFileDialog::AnyFile);
    else
        chooser.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filters = QtNameFilters(request.Filters);
    if (!filters.isEmpty()) chooser.setNameFilters(filters);
    std::string extension = request.DefaultExtension;
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    if (!extension.empty() && extension != "*") chooser.setDefaultSuffix(FromUtf8(extension));
    if (!request.InitialName.empty()) chooser.selectFile(FromUtf8(request.InitialName));
    std::vector<std::string> paths;
    if (chooser.exec() != QDialog::Accepted) return paths;
    const QStringList chosen = chooser.selectedFiles();
    DialogFolder =
        chosen.isEmpty() ? chooser.directory().absolutePath() : QFileInfo(chosen.front()).absolutePath();
    for (const QString& file : chooser.selectedFiles()) {
        QByteArray chosen = QDir::toNativeSeparators(file).toUtf8();
        paths.emplace_back(chosen.constData(), static_cast<size_t>(chosen.size()));
    }
    return paths;
}

bool TQtPlatform::ChooseFile(const TFileRequest& request, std::string& path) {
    std::vector<std::string> paths = RunFileDialog(request, false);
    if (paths.empty()) return false;
    path = paths.front();
    return true;
}

bool TQtPlatform::ChooseFiles(const TFileRequest& request, std::vector<std::string>& paths) {
    paths = RunFileDialog(request, true);
    return !paths.empty();
}

// The dialog appears only when the reading takes a while; until the user cancels, every call lets the
// window handle what waits, so it repaints and its clocks run.
void TQtPlatform::BeginProgress(const std::string& caption) {
    Progress = std::make_unique<QProgressDialog>(QString(), "Cancel", 0, 100, DialogParent());
    Progress->setWindowTitle(FromUtf8(caption));
    Progress->setWindowModality(Qt::ApplicationModal);
    Progress->setMinimumDuration(0);
    Progress->setAutoReset(false);
    Progress->setAutoClose(false);
}

bool TQtPlatform::ShowProgress(const std::string& text, int percent) {
    if (!Progress) {
        BeginProgress("Load Game");
        Progress->setMinimumDuration(300);
    }
    Progress->setLabelText(FromUtf8(text));
    Progress->setValue(std::clamp(percent, 0, 100));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !Progress->wasCanceled();
}

void TQtPlatform::EndProgress() {
    Progress.reset();
}

int TQtPlatform::ChooseGame(const std::string& title, const std::vector<TPGNGameEntry>& games) {
    TGameListDialog chooser(FromUtf8(title), games, DialogParent());
    return chooser.exec() == QDialog::Accepted ? chooser.ChosenGame() : -1;
}

void TQtPlatform::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromUtf8(text));
}

std::string TQtPlatform::ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TQtPlatform::PumpOneMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TQtPlatform::Invalidate() {
    MainWindow->Refresh();
}

// A tick reaches the window through the event queue rather than from inside the timer's own event:
// Qt does not deliver a timer again while its event is still running, and a search started from a
// tick must go on seeing the ticks of that same timer through the pump.
void TQtPlatform::StartTimer(int id, int periodMs) {
    auto& timer = Timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, MainWindow.get(), [this, id] { TimerFired(id); });
    }
    // The clocks step only when more than a period has passed since their last step, and a tick reaches
    // the window whenever a running search next pumps, a few milliseconds late. A tick that came on the
    // dot after a late one would be skipped and the clocks would move in double steps; a sixteenth of the
    // period to spare keeps every tick a step.
    timer->start(std::max(1, periodMs) + periodMs / 16 + 1);
}

void TQtPlatform::KillTimer(int id) {
    Timers.erase(id);
}

void TQtPlatform::TimerFired(int id) {
    if (!TicksWaiting.insert(id).second) return;
    QMetaObject::invokeMethod(
        MainWindow.get(), [this, id] { DeliverTick(id); }, Qt::QueuedConnection);
}

void TQtPlatform::DeliverTick(int id) {
    TicksWaiting.erase(id);
    if (TimerClient && Timers.contains(id)) TimerClient->EvTimer(static_cast<unsigned int>(id));
}

void TQtPlatform::CloseWindow() {
    MainWindow->CloseWithoutAsking();
}

void TQtPlatform::ShowTitleDetails(const std::string& details) {
    MainWindow->setWindowTitle(
        QString::fromStdString(VersionedCaption(Resources.WindowCaption) + " - " + details));
}

int TQtPlatform::TrackContextMenu(int menuId, int x, int y) {
    auto resource = Resources.ContextMenus.find(menuId);
    if (resource == Resources.ContextMenus.end()) return 0;
    QMenu menu(MainWindow.get());
    FillMenu(menu, resource->second.Entries);
    if (Events) UpdateCommandStates(menu, *Events);
    TPictureCanvas& canvas = MainWindow->Canvas();
    const QPoint local = canvas.WidgetPoint(QPoint(x, y)).toPoint();
    // The menu opens with its right edge at the point.
    QPoint global = canvas.mapToGlobal(local) - QPoint(menu.sizeHint().width(), 0);
    return ActionCommand(menu.exec(global));
}
