/*
 * Builds a dialog's widgets from its resource and copies values between them and the control model
 * of a TDialog. Execute seeds the model, lets the dialog set itself up, shows the values and runs
 * the modal loop. During the loop, a press of OK or a click on another control reads the widgets
 * into the model, calls the dialog, and shows the model again unless the dialog closes. Widgets
 * and model entries are matched by control id.
 */
#include "qt/resource_dialog.h"

#include "app/window_events.h"
#include "gfx/bitmap_resources.h"
#include "qt/picture_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <charconv>

namespace {
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QStringList ItemList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << FromUtf8(item);
    return list;
}

// The artwork bitmap a picture control names, enlarged by a whole factor to fill its box.
QPixmap PicturePixmap(const TControlResource& control) {
    // The number stays 0 when the text does not begin with one.
    int number = 0;
    const std::string& text = control.Text;
    std::from_chars(text.data(), text.data() + text.size(), number);
    QImage image = SpriteImage(LoadBitmapOrEmpty(number), true);
    if (image.isNull()) return {};
    // The smaller ratio keeps the whole picture inside the box: a 32 by 32 image in a 100 by 70
    // box gets min(3, 2) = 2 and becomes 64 by 64. An image larger than the box would give 0, so
    // the factor is held at 1.
    int factor = std::max(1, std::min(control.Width / image.width(), control.Height / image.height()));
    return QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
} // namespace

// The resource is kept by reference and read again by Execute and ShowControls, so it must outlive
// the dialog.
TResourceDialog::TResourceDialog(const TDialogResource& resource, QWidget* parent)
    : QDialog(parent), Resource(resource) {
    setWindowTitle(FromUtf8(resource.Caption));
    setFixedSize(resource.Width, resource.Height);
    for (const TControlResource& control : resource.Controls) {
        QWidget* widget = CreateControl(control);
        widget->setGeometry(control.X, control.Y, control.Width, control.Height);
        widget->setEnabled(!control.Disabled);
        // Unnamed controls stay out of the map and so never exchange values with the model. If an
        // id occurs twice, the later widget takes its place in the map.
        if (control.Id != UnnamedControl) Widgets[control.Id] = widget;
    }
}

// Each widget gets the dialog as its parent, which deletes it; the pointers in Widgets own
// nothing.
QWidget* TResourceDialog::CreateControl(const TControlResource& control) {
    QString text = FromUtf8(control.Text);
    int id = control.Id;
    switch (control.Kind) {
    case TControlKind::Edit: return new QLineEdit(text, this);
    case TControlKind::CheckBox:
    case TControlKind::RadioButton: {
        QAbstractButton* button = control.Kind == TControlKind::CheckBox
                                      ? static_cast<QAbstractButton*>(new QCheckBox(text, this))
                                      : new QRadioButton(text, this);
        // The clicked signal comes from the user's action and not from setChecked, so ShowControls
        // can set states without calling back into ControlClicked.
        connect(button, &QAbstractButton::clicked, this, [this, id] { ControlClicked(id); });
        return button;
    }
    case TControlKind::ComboBox: {
        auto* combo = new QComboBox(this);
        combo->addItems(ItemList(control.Items));
        // Adding items to an empty combo box selects the first one; -1 undoes that and matches the
        // Checked value that SeedControls gives.
        combo->setCurrentIndex(-1);
        return combo;
    }
    case TControlKind::GroupBox: return new QGroupBox(text, this);
    case TControlKind::Button: {
        auto* button = new QPushButton(text, this);
        // Without this, a push button in a dialog becomes the default when it gets the focus, and
        // Enter would press it and not OK.
        button->setAutoDefault(false);
        button->setDefault(id == IdOk);
        connect(button, &QPushButton::clicked, this, [this, id] { ButtonPressed(id); });
        return button;
    }
    case TControlKind::Picture: {
        auto* label = new QLabel(this);
        label->setPixmap(PicturePixmap(control));
        return label;
    }
    case TControlKind::Text: break;
    }
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void TResourceDialog::SeedControls(const TDialogResource& resource, std::map<int, TControlState>& controls) {
    for (const TControlResource& control : resource.Controls) {
        // An entry already in the model wins over the resource, and of two controls with the same
        // id the first one seeds the entry.
        if (control.Id == UnnamedControl || controls.contains(control.Id)) continue;
        TControlState state;
        state.Text = control.Kind == TControlKind::ComboBox ? "" : control.Text;
        state.Checked = control.Kind == TControlKind::ComboBox ? -1 : 0;
        state.Enabled = !control.Disabled;
        state.Items = control.Items;
        controls.emplace(control.Id, std::move(state));
    }
}

// Seeding comes before SetupWindow so that it finds an entry for each named control, and
// ShowControls comes after it to show what it changed. Model is set only while this call runs,
// because the button handlers use it. Any result but Accepted, Esc included, returns IdCancel.
int TResourceDialog::Execute(TDialog& dialog) {
    Model = &dialog;
    SeedControls(Resource, dialog.Controls);
    dialog.SetupWindow();
    ShowControls(dialog.Controls);
    int result = exec();
    Model = nullptr;
    return result == QDialog::Accepted ? IdOk : IdCancel;
}

QWidget* TResourceDialog::Control(int id) const {
    auto found = Widgets.find(id);
    return found == Widgets.end() ? nullptr : found->second;
}

void TResourceDialog::ShowControls(const std::map<int, TControlState>& controls) {
    for (const TControlResource& control : Resource.Controls) {
        auto state = controls.find(control.Id);
        QWidget* widget = Control(control.Id);
        if (state == controls.end() || !widget) continue;
        // A control greyed in the resource can never be changed; it still shows its value.
        widget->setEnabled(state->second.Enabled && !control.Disabled);
        QString text = FromUtf8(state->second.Text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Setting the text moves the cursor to the end, so an unchanged edit is left alone.
            if (edit->text() != text) edit->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStringList items = ItemList(state->second.Items);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            // The list is rebuilt only when it differs. The selection is set afterwards in either
            // case, since clearing the items loses it.
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
            }
            int index = state->second.Checked;
            // An index outside the list selects nothing: with three items, 3 gives -1.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            check->setText(text);
            check->setChecked(state->second.Checked != 0);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull()) {
            // Setting a text would replace the picture.
            continue;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(text);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(text);
        }
    }
    // Radio buttons match none of the casts above and get their text and state here.
    SetRadioStates(controls);
}

// Radio buttons of a dialog exclude each other, and an exclusive group refuses to clear its ticked
// button; lifting the exclusion while the states are set lets the model clear them all.
void TResourceDialog::SetRadioStates(const std::map<int, TControlState>& controls) {
    std::vector<QRadioButton*> radios;
    for (const auto& [id, widget] : Widgets) {
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) radios.push_back(radio);
    }
    for (QRadioButton* radio : radios) radio->setAutoExclusive(false);
    for (const auto& [id, widget] : Widgets) {
        auto* radio = qobject_cast<QRadioButton*>(widget);
        auto state = controls.find(id);
        if (!radio || state == controls.end()) continue;
        radio->setText(FromUtf8(state->second.Text));
        radio->setChecked(state->second.Checked != 0);
    }
    // Exclusion returns only after the last state is set; from then on a user's click clears the
    // other buttons again.
    for (QRadioButton* radio : radios) radio->setAutoExclusive(true);
}

// Only edits, combo boxes and checkable buttons are read. The entries of labels, group boxes and
// push buttons keep the values the model gave them.
void TResourceDialog::ReadControls(std::map<int, TControlState>& controls) const {
    for (const auto& [id, widget] : Widgets) {
        auto state = controls.find(id);
        if (state == controls.end()) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            state->second.Text = ToUtf8(edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            state->second.Checked = combo->currentIndex();
            state->second.Text = ToUtf8(combo->currentText());
            state->second.Items.clear();
            for (int i = 0; i < combo->count(); ++i)
                state->second.Items.push_back(ToUtf8(combo->itemText(i)));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
            state->second.Checked = button->isChecked() ? 1 : 0;
        }
    }
}

// Cancel closes without reading the widgets, so edits since the last read do not reach the model.
// A button other than OK and Cancel is passed on like a click and leaves the dialog open.
void TResourceDialog::ButtonPressed(int id) {
    if (id == IdCancel) {
        reject();
        return;
    }
    if (id != IdOk) {
        ControlClicked(id);
        return;
    }
    if (!Model) {
        accept();
        return;
    }
    // CanClose judges the model, so the widgets must be read first. When it refuses, the model is
    // shown again, with whatever CanClose changed in it.
    ReadControls(Model->Controls);
    if (Model->CanClose()) {
        accept();
    } else {
        ShowControls(Model->Controls);
    }
}

void TResourceDialog::ControlClicked(int id) {
    // The cast gives null both when no dialog is running and when the dialog does not take clicks;
    // the click then changes only the widget.
    auto* clicks = dynamic_cast<TDialogClicks*>(Model);
    if (!clicks) return;
    ReadControls(Model->Controls);
    clicks->ControlClicked(id);
    ShowControls(Model->Controls);
}
